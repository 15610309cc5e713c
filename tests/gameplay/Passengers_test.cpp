// The stop's child and the boarding children: when they walk, where to, and when the bus
// may be driven again.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "LevelPlay.h"
#include "gameplay/AnimationHandler.h"
#include "gameplay/CharacterAnimSelector.h"
#include "gameplay/CharacterAnimator.h"
#include "gameplay/Children.h"
#include "gameplay/PassengerScript.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"

namespace sr::test {
namespace {

using nlohmann::json;

const Vector3 kStop{0, 0.05f, 40};
const Vector3 kDrop{0, 0.05f, 100};
const Vector3 kAway{-30, 0.05f, 0};

class Stop : public LevelPlay {
  protected:
    void SetUp() override {
        LevelPlay::SetUp();
        Load("LevelPickupDrop");
        h->StepSeconds(0.5f);
        kid = level("Stop/Kid");
        ASSERT_NE(kid, nullptr);
    }
    float Distance(GameObject* a, const Vector3& p) const {
        Vector3 d = a->transform()->position() - p;
        d.y = 0;
        return std::sqrt(d.x * d.x + d.z * d.z);
    }
    Vector3 DoorOf() const {
        for (Transform* c : bus()->transform()->children())
            if (c->gameObject()->name() == "Getpoint") return c->position();
        return {};
    }
    // Captured log lines that say exactly `text`.
    static int Said(const std::string& text) {
        int n = 0;
        for (const LogLine& l : Log::Captured()) n += l.text == text ? 1 : 0;
        return n;
    }
    GameObject* kid = nullptr;
};

TEST_F(Stop, PickUpAfterThreeSecondsThenDropAfterThree) {
    Place(kStop);
    h->StepSeconds(2.9f);
    EXPECT_EQ(PassengerScript::mPassengerstate, ePassengerState::None);
    EXPECT_TRUE(level("Stop/PickupArea")->activeSelf());
    h->StepSeconds(0.2f);
    EXPECT_EQ(PassengerScript::mPassengerstate, ePassengerState::Oncar);
    EXPECT_FALSE(level("Stop/PickupArea")->activeSelf());
    EXPECT_EQ(kid->GetComponent<Animator>()->currentState(), "Walking");
    h->StepSeconds(3.05f);  // the walk takes 3 s
    EXPECT_LT(Distance(kid, DoorOf()), 0.1f);
    EXPECT_TRUE(h->Logged("Moe Complete"));
    EXPECT_NE(kid->GetComponent<Animator>()->currentState(), "Walking");  // an idle
    EXPECT_TRUE(kid->activeSelf());
    h->StepSeconds(1.0f);  // hidden in the bus at 4 s
    EXPECT_FALSE(kid->activeSelf());

    Place(kDrop);
    h->StepSeconds(2.9f);
    EXPECT_EQ(PassengerScript::mPassengerstate, ePassengerState::Oncar);
    h->StepSeconds(0.2f);
    EXPECT_EQ(PassengerScript::mPassengerstate, ePassengerState::None);
    EXPECT_FALSE(level("DropArea")->activeSelf());
    EXPECT_TRUE(lm()->levelEndStarted());
    EXPECT_FALSE(kid->activeSelf());
    h->StepSeconds(1.0f);  // shown at the door 1 s later, and walking
    EXPECT_TRUE(kid->activeSelf());
    EXPECT_LT(Distance(kid, DoorOf()), 0.5f);
    EXPECT_EQ(kid->GetComponent<Animator>()->currentState(), "Walking");
    h->StepSeconds(3.1f);
    EXPECT_LT(Distance(kid, level("DropPoint")->transform()->position()), 0.1f);
    EXPECT_EQ(h->prefs().GetInt("TotalMoney"), 150);
}

TEST_F(Stop, LeavingThePickUpAreaRestartsItsHold) {
    Place(kStop);
    h->StepSeconds(2.5f);
    Place(kAway);
    h->StepSeconds(0.1f);
    EXPECT_EQ(triggers()->miCarpicktime, 0.0f);
    Place(kStop);
    h->StepSeconds(2.9f);
    EXPECT_EQ(PassengerScript::mPassengerstate, ePassengerState::None);
    h->StepSeconds(0.2f);
    EXPECT_EQ(PassengerScript::mPassengerstate, ePassengerState::Oncar);
}

TEST_F(Stop, ADropBeforeAnyPickUpWaitsForAChildOnBoard) {
    Place(kDrop);
    h->StepSeconds(2.9f);
    EXPECT_FALSE(h->Logged("You should pickup passenger"));
    h->StepSeconds(0.2f);
    EXPECT_TRUE(h->Logged("You should pickup passenger"));
    const float clock = LevelManagerScript::GamePlayTimer;
    h->StepSeconds(10.0f);
    EXPECT_TRUE(level("DropArea")->activeSelf());
    EXPECT_FALSE(lm()->levelEndStarted());
    EXPECT_GE(triggers()->miCarDroptime, 30.0f);  // stays full
    // The clock runs on while the bus waits, and the player is told once.
    EXPECT_NEAR(LevelManagerScript::GamePlayTimer, clock - 10.0f, 0.05f);
    EXPECT_EQ(Said("You should pickup passenger"), 1);
    // A child comes on board while the bus is still in the area: the drop follows at once.
    triggers()->go_PassengerParent = level("Stop");
    PassengerScript::mPassengerstate = ePassengerState::Oncar;
    h->Step(2);
    EXPECT_FALSE(level("DropArea")->activeSelf());
    EXPECT_TRUE(lm()->levelEndStarted());
}

TEST_F(Stop, AStopWithoutAChildChangesNothing) {
    auto* stop = level("Stop")->GetComponent<PassengerScript>();
    stop->_goPassenger.reset();
    for (ePassengerState s : {ePassengerState::Pickup, ePassengerState::Drop}) {
        PassengerScript::mPassengerstate = s;
        stop->PassengerBehaviuor();
        EXPECT_EQ(PassengerScript::mPassengerstate, s);
    }
    h->StepSeconds(5.0f);
    EXPECT_FALSE(h->Logged("Moe Complete"));
}

// ---- the boarding children ----

struct Boarding {
    const char* message;
    const char* group;
};

class BoardingGroup : public LevelPlay, public ::testing::WithParamInterface<Boarding> {};

TEST_P(BoardingGroup, TakesTheBusForFourSeconds) {
    Load("Ground");
    h->StepSeconds(0.5f);
    ASSERT_TRUE(vehicle()->canControl());
    bus()->SendMessage(GetParam().message);
    GameObject* group = nullptr;
    for (Transform* c : bus()->transform()->children())
        if (c->gameObject()->name() == GetParam().group) group = c->gameObject();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->activeSelf());
    h->Step(1);
    EXPECT_FALSE(vehicle()->canControl());
    h->StepSeconds(3.9f);
    EXPECT_FALSE(vehicle()->canControl());
    EXPECT_TRUE(group->transform()->GetChild(0)->gameObject()->activeSelf());
    h->StepSeconds(0.2f);
    EXPECT_TRUE(vehicle()->canControl());
    EXPECT_FALSE(group->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(group->transform()->GetChild(1)->gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(OddAndEven, BoardingGroup,
                         ::testing::Values(Boarding{"StepInAnim", "StepinSet"},
                                           Boarding{"StepInAnim1", "StepinSet1"}));

// ---- decorative figures ----

const char* kFigures = R"({"objects": [
  {"name": "Dancer", "components": [
    {"type": "Animator", "parameters": [
      {"name": "WithGun"}, {"name": "ClimbingRope"}, {"name": "Dancing"}, {"name": "Sitting"},
      {"name": "PsycoRun"}, {"name": "TalkingOnPhone"}, {"name": "GirlTalking"},
      {"name": "TellingSecret"}, {"name": "SittingOnRoad"}, {"name": "Yelling"},
      {"name": "Hanging"}, {"name": "Run"}, {"name": "Walk"}, {"name": "Dead"}, {"name": "Idle"},
      {"name": "Crouch"}, {"name": "Shoot"}, {"name": "SlowRun"}],
     "states": [{"name": "Stand"}]},
    {"type": "CharacterAnimSelector", "dancing": true, "sitOnRoad": true}]},
  {"name": "Walker", "components": [
    {"type": "Animator", "parameters": [
      {"name": "Idle"}, {"name": "Walk"}, {"name": "Run"}, {"name": "Sit"}, {"name": "Drive"}],
     "states": [{"name": "Stand"}]},
    {"type": "CharacterAnimator", "walk": true, "idle": true, "changeState": true}]},
  {"name": "Driver", "components": [
    {"type": "Animator", "parameters": [
      {"name": "Idle"}, {"name": "Walk"}, {"name": "Run"}, {"name": "Sit"}, {"name": "Drive"}],
     "states": [{"name": "Stand"}]},
    {"type": "CharacterAnimator", "drive": true, "idle": true}]}
]})";

TEST_F(EngineTest, ASelectorPushesItsFlagsOnlyWhenAsked) {
    ASSERT_EQ(h->LoadScene(kFigures), "");
    h->Step(2);
    auto* sel = h->Get<CharacterAnimSelector>("Dancer");
    auto* anim = h->Get<Animator>("Dancer");
    EXPECT_FALSE(anim->GetBool("Dancing"));  // not asked yet
    sel->_changeState = true;
    h->Step(1);
    EXPECT_FALSE(sel->_changeState);
    EXPECT_TRUE(anim->GetBool("Dancing"));
    EXPECT_TRUE(anim->GetBool("SittingOnRoad"));
    EXPECT_FALSE(anim->GetBool("Walk"));
    sel->dancing = false;
    h->Step(1);
    EXPECT_TRUE(anim->GetBool("Dancing"));  // unchanged until asked again
}

TEST_F(EngineTest, AFigureHoldsOnePoseByPriority) {
    ASSERT_EQ(h->LoadScene(kFigures), "");
    h->Step(2);
    auto* walker = h->Get<CharacterAnimator>("Walker");
    auto* anim = h->Get<Animator>("Walker");
    EXPECT_TRUE(anim->GetBool("Walk"));
    EXPECT_FALSE(anim->GetBool("Idle"));
    EXPECT_FALSE(walker->walk || walker->idle || walker->changeState);
    EXPECT_EQ(CharacterAnimator::_characterAnim.get(), walker);  // the first enabled one

    auto* driver = h->Get<CharacterAnimator>("Driver");
    auto* danim = h->Get<Animator>("Driver");
    EXPECT_FALSE(danim->GetBool("Drive"));  // no change asked for
    driver->changeState = true;
    h->Step(1);
    EXPECT_TRUE(danim->GetBool("Drive"));
    EXPECT_FALSE(danim->GetBool("Idle"));
    walker->setEnabled(false);
    EXPECT_EQ(CharacterAnimator::_characterAnim.get(), nullptr);
}

}  // namespace
}  // namespace sr::test
