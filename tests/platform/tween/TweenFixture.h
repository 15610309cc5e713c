#pragma once
// A harness world stepped at a fixed frame time, and a behaviour that records the calls
// tweens make on it by name.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "support/Harness.h"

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

// The harness, stepped at 0.1 s a frame so times in the tests are round.
class WorldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        h = std::make_unique<Harness>(HarnessOptions{.dataDir = "", .dt = 0.1f, .seed = 1});
        world = &h->world();
        Time::setTimeScale(1.0f);
    }
    void TearDown() override {
        Time::setTimeScale(1.0f);
        h.reset();
    }
    void Frames(int n, float dt = 0.1f) {
        h->setDt(dt);
        h->Step(n);
    }
    GameObject* Make(const std::string& name, Transform* parent = nullptr) {
        return world->CreateGameObject(name, parent);
    }
    std::unique_ptr<Harness> h;
    World* world = nullptr;
};

}  // namespace sr::test
