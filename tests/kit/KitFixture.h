#pragma once
// The kit's first scene in a small world of its own (tests/fixtures/kit: the kit scene,
// a menu scene at build index 1) with a configuration server on a loopback port.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "kit/AdController.h"
#include "kit/AdManager.h"
#include "kit/KitSettings.h"
#include "platform/core/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Reachability.h"
#include "platform/services/ServiceKnobs.h"
#include "support/Harness.h"
#include "support/LoopbackServer.h"
#include "support/TestPng.h"

namespace sr::test {

class KitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        h = std::make_unique<Harness>(HarnessOptions{.dataDir = SR_TEST_DIR "/fixtures/kit"});
        Application::setIdentifier("com.schoolrun.game");
        KitSettings::Get().configBaseUrl = server.Url();
        KitSettings::Get().shareUrl = "https://lanternfield.example.org/schoolrun";
        KitSettings::Get().facebookUrl = "https://friends.example.org/lanternfield";
        KitSettings::Get().achievementIds = {"A", "B", "C", "D", "E"};
        KitSettings::Get().leaderboardId = "LB";
        KitSettings::Get().network1AppKey = "0a1b2c3d";
        KitSettings::Get().network2InterstitialUnitId = "n2-i";
        KitSettings::Get().network2RewardUnitId = "n2-r";
        KitSettings::Get().network3GameId = "3000";
        KitSettings::Get().network3PlacementId = "rewardedVideo";
        Reachability::SetMode(ReachabilityMode::On);
        ServiceKnobs& k = ServiceKnobs::Get();
        k.adSeconds = 1.0f;
        k.videoSeconds = 2.0f;
        for (auto& n : k.network) n.loadSeconds = 0.25f;
    }
    void TearDown() override { h.reset(); }

    // Loads the kit's first scene; its Start runs on the first frame.
    void StartKit() {
        ASSERT_EQ(h->LoadSceneByName("KitFirst"), "");
        h->Step();
    }
    // Lets every download started so far, and those they lead to, finish and be taken in.
    void Settle() {
        for (int i = 0; i < 30; ++i) {
            h->downloads().RunAll();
            h->Step();
        }
    }
    AdManager& Kit() { return *AdManager::instance.get(); }
    AdController& Adapter() { return *AdController::instance.get(); }
    std::string ActiveScene() { return h->world().activeScene().name(); }

    LoopbackServer server;
    std::unique_ptr<Harness> h;
};

}  // namespace sr::test
