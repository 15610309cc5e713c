#pragma once
// The HUD canvas of the fixtures with a bus and a level manager beside it, and the
// small helpers the HUD tests share.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "gameplay/GameEnums.h"
#include "platform/core/Behaviour.h"
#include "platform/core/TypeInfo.h"
#include "support/Harness.h"

namespace sr {
class UI_handlerScript;
class LevelManagerScript;
class VehicleController;
}  // namespace sr

namespace sr::test {

// Hears the step-in messages the HUD sends to the bus.
class StepInProbe : public Behaviour {
  public:
    static void Describe(TypeInfo<StepInProbe>& t);
    void StepInAnim() { heard.push_back("StepInAnim"); }
    void StepInAnim1() { heard.push_back("StepInAnim1"); }
    std::vector<std::string> heard;
};

struct HudSetup {
    int level = 1;             // "SelectedLevel"
    bool tutorialSeen = true;  // the "Tutorial" key exists
    bool respawnPoint = false;
};

class HudTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override { h.reset(); }

    // Loads the HUD with a bus and a level manager (without level data) and runs the
    // first frame.
    void Boot(const HudSetup& s = {});
    // Boots and plays until the instruction panel is up, then closes it and plays on
    // until the game is in play.
    void BootIntoPlay(const HudSetup& s = {});
    bool WaitForState(eGAME_STATE s, float maxSeconds = 5.0f);
    ::testing::AssertionResult Press(const std::string& nameOrPath);

    UI_handlerScript* hud() const;
    VehicleController* bus() const;
    StepInProbe* probe() const;
    bool Active(const std::string& path) const;
    std::string TextAt(const std::string& path) const;
    std::string SpriteAt(const std::string& path) const;

    std::unique_ptr<Harness> h;
};

}  // namespace sr::test
