#pragma once
// A bare world stepped at a fixed frame time, and a behaviour that records the calls
// tweens make on it by name.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"

namespace sr::test {

class CallRecorder : public Behaviour {
  public:
    static void Describe(TypeInfo<CallRecorder>& t) {
        t.method("Done", &CallRecorder::Done)
            .method("OnValue", &CallRecorder::OnValue)
            .method("Again", &CallRecorder::Again);
    }
    void Done() { ++done; }
    void OnValue(float v) { values.push_back(v); }
    void Again() {
        ++done;
        onAgain();
    }
    int done = 0;
    std::vector<float> values;
    std::function<void()> onAgain = [] {};
};

class WorldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Statics::ResetAll();
        Log::ClearCaptured();
        world = std::make_unique<World>();
        World::setCurrent(world.get());
        Time::setTimeScale(1.0f);
    }
    void TearDown() override {
        world.reset();
        World::setCurrent(nullptr);
        Time::setTimeScale(1.0f);
    }
    // Steps whole frames of `dt` seconds of real time.
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) world->Step(dt);
    }
    GameObject* Make(const std::string& name, Transform* parent = nullptr) {
        return world->CreateGameObject(name, parent);
    }
    std::unique_ptr<World> world;
};

}  // namespace sr::test
