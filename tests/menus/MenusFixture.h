#pragma once
// Shared set-up of the menu tests: a harness over the gameplay fixtures (scenes, clips
// and pictures under tests/fixtures/gameplay) and a few readers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gameplay/FixtureScenes.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/Harness.h"

namespace sr::test {

class MenusTest : public ::testing::Test {
  protected:
    void SetUp() override { Reset(1.0f / 60.0f); }
    void TearDown() override { h.reset(); }

    void Reset(float dt) {
        h.reset();
        h = std::make_unique<Harness>(
            HarnessOptions{.dataDir = GameplayFixtureDir(), .dt = dt, .seed = 1});
    }
    void Load(const std::string& scene) { ASSERT_EQ(h->LoadSceneByName(scene), ""); }
    void LoadText(const std::string& json, const std::string& name = "Test") {
        ASSERT_EQ(h->LoadScene(json, name), "");
    }

    NullAudioBackend& rec() { return *h->world().system<AudioSystem>().nullBackend(); }
    // How many times a clip was started.
    int Plays(const std::string& clip) {
        int n = 0;
        for (auto& p : rec().plays())
            if (p.clip == clip) ++n;
        return n;
    }
    GameObject* Get(const std::string& path) {
        GameObject* go = h->Get(path);
        EXPECT_NE(go, nullptr) << path;
        return go;
    }
    Vector3 Pos(const std::string& path) { return Get(path)->transform()->position(); }
    Vector3 Scale(const std::string& path) { return Get(path)->transform()->localScale(); }

    std::unique_ptr<Harness> h;
};

}  // namespace sr::test
