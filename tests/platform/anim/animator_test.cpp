#include "platform/anim/Animator.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/anim/AnimatorSystem.h"
#include "platform/anim/PoseTable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "support/Harness.h"

namespace sr {
namespace {

namespace fs = std::filesystem;

// The engine holds no motions of its own: these tests play a small table of their own,
// named as the game's figures name theirs so the controller data reads the same.
PoseFrame Still(float) { return {}; }
PoseFrame Look(float s) {
    PoseFrame f;
    f[BodyPart::Head].euler.y = 40.0f * std::sin(s * 2.0f * Mathf::PI / 4.0f);
    return f;
}
// Legs and arms swinging in opposition over a 1 s stride, the hips bobbing.
PoseFrame Stride(float s) {
    PoseFrame f;
    const float w = std::sin(s * 2.0f * Mathf::PI);
    f[BodyPart::LeftLeg].euler.x = -30.0f * w;
    f[BodyPart::RightLeg].euler.x = 30.0f * w;
    f[BodyPart::LeftArm].euler.x = 25.0f * w;
    f[BodyPart::RightArm].euler.x = -25.0f * w;
    f[BodyPart::Hips].offset.y = 0.03f * std::fabs(w);
    return f;
}
PoseFrame Seated(float) {
    PoseFrame f;
    f[BodyPart::Hips].offset.y = -0.45f;
    f[BodyPart::LeftLeg].euler.x = -90.0f;
    f[BodyPart::RightLeg].euler.x = -90.0f;
    return f;
}

void InstallFixturePoses() {
    PoseTable::Install({{"Idle", {3.0f, Still}},
                        {"Idle2", {4.0f, Look}},
                        {"Idle3", {3.0f, Still}},
                        {"Walk", {1.0f, Stride}},
                        {"Sit", {3.0f, Seated}}},
                       "Idle");
}

class AnimatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        static int n = 0;
        dir = fs::temp_directory_path() /
              ("sr_anim_" + std::to_string(getpid()) + "_" + std::to_string(n++));
        fs::create_directories(dir / "animators");
        h = std::make_unique<test::Harness>(
            test::HarnessOptions{.dataDir = dir.string(), .dt = 0.1f, .seed = 1});
        world = &h->world();
        Time::setTimeScale(1.0f);
        InstallFixturePoses();
    }
    void TearDown() override {
        h.reset();
        Time::setTimeScale(1.0f);
        fs::remove_all(dir);
    }
    Animator* Figure(const std::string& animatorJson) {
        auto comp = nlohmann::json::parse(animatorJson);
        comp["type"] = "Animator";
        nlohmann::json parts = nlohmann::json::array();
        for (const char* limb : {"LeftArm", "RightArm", "Head"})
            parts.push_back({{"name", limb}, {"position", {0, 0.5, 0}}});
        nlohmann::json hips = {{"name", "Hips"},
                               {"position", {0, 1, 0}},
                               {"children",
                                {{{"name", "Body"}, {"children", parts}},
                                 {{"name", "LeftLeg"}, {"rotation", {0, 90, 0}}},
                                 {{"name", "RightLeg"}}}}};
        nlohmann::json doc = {
            {"objects", {{{"name", "Kid"}, {"components", {comp}}, {"children", {hips}}}}}};
        EXPECT_EQ(world->sceneManager().LoadSceneFromJson(doc, "Figures"), "");
        GameObject* kid = world->Find("Kid");
        return kid ? kid->GetComponent<Animator>() : nullptr;
    }
    void Frames(int n, float dt = 0.05f) {
        h->setDt(dt);
        h->Step(n);
    }
    Transform* Part(const char* path) { return world->Find("Kid")->transform()->Find(path); }

    fs::path dir;
    std::unique_ptr<test::Harness> h;
    World* world = nullptr;
};

// The passenger child: an idle picked by "IdleType" when "Idle" fires, and a walk.
constexpr const char* kChild = R"({
    "parameters": [{"name": "IdleType", "type": "Int"}, {"name": "Idle", "type": "Trigger"},
                   {"name": "WalkState", "type": "Trigger"}],
    "states": [{"name": "Stand", "pose": "Idle"}, {"name": "Look", "pose": "Idle2"},
               {"name": "Stretch", "pose": "Idle3"}, {"name": "Walking", "pose": "Walk"}],
    "transitions": [
        {"from": "Any", "to": "Stand", "conditions": [{"parameter": "Idle", "mode": "If"},
            {"parameter": "IdleType", "mode": "Equals", "threshold": 0}]},
        {"from": "Any", "to": "Look", "conditions": [{"parameter": "Idle", "mode": "If"},
            {"parameter": "IdleType", "mode": "Equals", "threshold": 1}]},
        {"from": "Any", "to": "Stretch", "conditions": [{"parameter": "Idle", "mode": "If"},
            {"parameter": "IdleType", "mode": "Equals", "threshold": 2}]},
        {"from": "Any", "to": "Walking", "canTransitionToSelf": false,
            "conditions": [{"parameter": "WalkState", "mode": "If"}]}
    ]})";

TEST_F(AnimatorTest, ATriggerFiresOneTransitionAndIsConsumed) {
    Animator* a = Figure(R"({
        "parameters": [{"name": "Next", "type": "Trigger"}],
        "states": [{"name": "A"}, {"name": "B"}, {"name": "C"}],
        "transitions": [
            {"from": "A", "to": "B", "conditions": [{"parameter": "Next", "mode": "If"}]},
            {"from": "B", "to": "C", "conditions": [{"parameter": "Next", "mode": "If"}]}]})");
    ASSERT_NE(a, nullptr);
    // Without a defaultState the first state listed is the starting one, and it is already current
    // before any frame has run.
    EXPECT_EQ(a->currentState(), "A");
    a->SetTrigger("Next");
    Frames(1);
    EXPECT_EQ(a->currentState(), "B");
    // B also leaves on Next, so a trigger that was not used up would have carried the figure on to
    // C within these ten frames.
    Frames(10);
    EXPECT_EQ(a->currentState(), "B");  // the trigger went with the first transition
    a->SetTrigger("Next");
    a->SetTrigger("Next");  // setting twice is still one trigger
    Frames(3);
    EXPECT_EQ(a->currentState(), "C");
}

TEST_F(AnimatorTest, TheChildsIdleVariantsAndWalk) {
    Animator* a = Figure(kChild);
    struct Row {
        int idleType;
        const char* state;
        const char* pose;
    };
    for (const Row& r :
         {Row{1, "Look", "Idle2"}, Row{2, "Stretch", "Idle3"}, Row{0, "Stand", "Idle"}}) {
        a->SetTrigger("WalkState");
        Frames(1);
        EXPECT_EQ(a->currentState(), "Walking");
        a->SetInteger("IdleType", r.idleType);
        a->SetTrigger("Idle");
        Frames(1);
        EXPECT_EQ(a->currentState(), r.state);
        EXPECT_EQ(a->currentPose(), r.pose);
    }
    // A trigger that no transition can take stays set until one can.
    a->SetTrigger("WalkState");
    Frames(1);
    a->SetTrigger("WalkState");
    Frames(1);
    EXPECT_EQ(a->currentState(), "Walking");
    a->SetInteger("IdleType", 1);
    a->SetTrigger("Idle");
    Frames(1);
    EXPECT_EQ(a->currentState(), "Look");
    Frames(1);
    EXPECT_EQ(a->currentState(), "Walking");
}

TEST_F(AnimatorTest, BooleanTransitionsGoBothWays) {
    Animator* a = Figure(R"({
        "parameters": [{"name": "Walk", "type": "Bool"}],
        "states": [{"name": "Stand", "pose": "Idle"}, {"name": "Walking", "pose": "Walk"}],
        "transitions": [
            {"from": "Stand", "to": "Walking", "conditions": [{"parameter": "Walk", "mode": "If"}]},
            {"from": "Walking", "to": "Stand",
             "conditions": [{"parameter": "Walk", "mode": "IfNot"}]}]})");
    a->SetBool("Walk", true);
    Frames(1);
    EXPECT_EQ(a->currentState(), "Walking");
    // Unlike a trigger, a bool keeps its value after the transition it caused.
    EXPECT_TRUE(a->GetBool("Walk"));
    a->SetBool("Walk", false);
    Frames(1);
    EXPECT_EQ(a->currentState(), "Stand");
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersAreOneWarningEach) {
    Animator* a = Figure(kChild);
    a->SetBool("Dancing", true);  // the figure's controller has no such parameter
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
    // IdleType exists but is an Int, so firing it as a trigger is the mistyped case. The warning
    // count runs on through the test, which is why it is expected to be 1, 2 and then 3.
    a->SetTrigger("IdleType");
    EXPECT_EQ(Log::Count(LogLevel::Warning), 2);
    EXPECT_EQ(a->GetInteger("Nope"), 0);
    EXPECT_EQ(Log::Count(LogLevel::Warning), 3);
    Frames(2);
    // None of the bad calls may move the figure: it is still in the first state.
    EXPECT_EQ(a->currentState(), "Stand");
    EXPECT_FALSE(a->HasParameter("Dancing"));
}

TEST_F(AnimatorTest, BrokenTransitionsAndStatesAreLeftOutWithAWarning) {
    Animator* a = Figure(R"({
        "parameters": [{"name": "Go", "type": "Bool", "default": 1}],
        "states": [{"name": "A"}, {"name": "B"}],
        "defaultState": "Z",
        "transitions": [
            {"from": "A", "to": "Nowhere", "conditions": [{"parameter": "Go", "mode": "If"}]},
            {"from": "A", "to": "B", "conditions": [{"parameter": "Gone", "mode": "If"}]},
            {"from": "Any", "to": "B"}]})");
    // Go is true from the start, so a transition wrongly kept would have fired within three
    // frames.
    Frames(3);
    EXPECT_EQ(a->currentState(), "A");
    // One warning for each fault: the unknown default state Z, the unknown target Nowhere, the
    // unknown parameter Gone, and the last transition, which has neither a condition nor an exit
    // time. With Z refused, the figure starts in A.
    EXPECT_EQ(Log::Count(LogLevel::Warning), 4);
    EXPECT_TRUE(a->GetBool("Go"));
}

TEST_F(AnimatorTest, AnExitTimeTransitionWaitsForTheCycle) {
    Animator* a = Figure(R"({
        "states": [{"name": "Jump", "pose": "Walk"}, {"name": "Rest", "pose": "Idle"}],
        "transitions": [{"from": "Jump", "to": "Rest", "exitTime": 2}]})");
    // The exit time counts cycles, so 2 means 2 s here. 39 frames reach 1.95 s and 42 reach 2.1 s;
    // stopping exactly on 40 would leave the result to float rounding.
    Frames(39);  // a walk cycle is 1 s
    EXPECT_EQ(a->currentState(), "Jump");
    Frames(3);
    EXPECT_EQ(a->currentState(), "Rest");
}

TEST_F(AnimatorTest, TheWalkSwingsTheLegsOnTopOfTheirRestPose) {
    Animator* a = Figure(R"({"states": [{"name": "Walking", "pose": "Walk"}]})");
    Frames(5);  // 0.25 s: a quarter stride, legs at full swing
    const Quaternion leftRest = Quat::Euler(0, 90, 0);
    // Measured against the leg's own rest turn of 90 degrees. If the pose replaced the rest
    // rotation, the angle would be far from 30.
    EXPECT_NEAR(Quat::Angle(Part("Hips/LeftLeg")->localRotation(), leftRest), 30.0f, 0.1f);
    EXPECT_NEAR(Quat::Angle(Part("Hips/RightLeg")->localRotation(), Quat::Identity()), 30.0f, 0.1f);
    EXPECT_NEAR(Part("Hips")->localPosition().y, 1.03f, 1e-3);  // the bob
    EXPECT_FLOAT_EQ(a->lastFrame()[BodyPart::LeftLeg].euler.x, -30.0f);
    // Left leg forward, right arm forward: opposite sides swing together.
    EXPECT_LT(a->lastFrame()[BodyPart::RightArm].euler.x, 0.0f);
}

TEST_F(AnimatorTest, ABlendEasesIntoSittingAndStandsStillAtTimeScaleZero) {
    Animator* a = Figure(R"({
        "parameters": [{"name": "Sit", "type": "Bool"}],
        "states": [{"name": "Stand", "pose": "Idle"}, {"name": "Sitting", "pose": "Sit"}],
        "transitions": [{"from": "Stand", "to": "Sitting", "duration": 0.5,
                         "conditions": [{"parameter": "Sit", "mode": "If"}]}]})");
    a->SetBool("Sit", true);
    // The first of the six frames takes the transition and the other five run the blend: 5 x 0.05
    // = 0.25 s.
    Frames(6);  // 0.25 s into a 0.5 s blend
    EXPECT_TRUE(a->inTransition());
    EXPECT_NEAR(Part("Hips/LeftLeg")->localEulerAngles().y, 90.0f, 1.0f);
    const float halfway = Part("Hips")->localPosition().y;
    // The hips go from about 1 when standing to 0.55 when sitting, so halfway they must lie
    // clearly between the two.
    EXPECT_GT(halfway, 0.55f);
    EXPECT_LT(halfway, 0.9f);
    Time::setTimeScale(0.0f);
    const float t = a->normalizedTime();
    Frames(20);
    // Compared exactly, since at time scale zero the animation may not advance at all.
    EXPECT_EQ(a->normalizedTime(), t);
    Time::setTimeScale(1.0f);
    // Another 0.5 s takes the blend past its 0.5 s length, so the sitting height must be reached
    // in full.
    Frames(10);
    EXPECT_FALSE(a->inTransition());
    EXPECT_NEAR(Part("Hips")->localPosition().y, 0.55f, 1e-3);
}

// The motions are the table's: a state plays what the installed table holds under its
// pose's name, a state without one the table's rest motion, and a name the table lacks
// holds the parts at rest with one warning.
TEST_F(AnimatorTest, StatesPlayTheInstalledTable) {
    PoseTable::Install({{"Reach", {2.0f, Seated}}, {"Calm", {3.0f, Look}}}, "Calm");
    Animator* a = Figure(R"({
        "parameters": [{"name": "Go", "type": "Trigger"}],
        "states": [{"name": "Rest"}, {"name": "Reaching", "pose": "Reach"},
                   {"name": "Lost", "pose": "Walk"}],
        "transitions": [
            {"from": "Rest", "to": "Reaching", "duration": 0,
             "conditions": [{"parameter": "Go", "mode": "If"}]},
            {"from": "Reaching", "to": "Lost", "duration": 0, "exitTime": 1}]})");
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1);  // "Walk" is no motion of this table
    Frames(10);                                   // 0.5 s into Calm, whose head turns over 4 s
    EXPECT_EQ(a->currentPose(), "");
    EXPECT_NEAR(a->lastFrame()[BodyPart::Head].euler.y, 40.0f * std::sin(Mathf::PI / 4.0f), 1e-3);
    a->SetTrigger("Go");
    Frames(1);
    EXPECT_EQ(a->currentPose(), "Reach");
    EXPECT_NEAR(Part("Hips")->localPosition().y, 0.55f, 1e-3);
    Frames(38);  // a cycle of Reach is 2 s: not yet out
    EXPECT_EQ(a->currentState(), "Reaching");
    Frames(4);
    EXPECT_EQ(a->currentState(), "Lost");
    EXPECT_NEAR(Part("Hips")->localPosition().y, 1.0f, 1e-3);  // back at rest
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
}

TEST_F(AnimatorTest, ASharedControllerFileAndABrokenOne) {
    nlohmann::json ctl = nlohmann::json::parse(kChild);
    // The unnamed stream closes at the end of the statement, so the file is complete on disk
    // before Figure() loads it.
    std::ofstream(dir / "animators" / "Child.json") << ctl.dump();
    std::ofstream(dir / "animators" / "Broken.json") << "{ not json";
    Animator* a = Figure(R"({"controller": "Child"})");
    a->SetTrigger("WalkState");
    Frames(1);
    EXPECT_EQ(a->currentState(), "Walking");
    EXPECT_EQ(Log::Count(LogLevel::Warning) + Log::Count(LogLevel::Error), 0);

    // Figure() looks its child up by name, so the old Kid has to be gone at once and not at the
    // end of a frame.
    world->DestroyImmediate(world->Find("Kid"));
    Animator* b = Figure(R"({"controller": "Broken"})");
    Frames(2);
    // Still one error after two frames: the broken file is not reported again each frame. The
    // animator stays usable, with an empty state name.
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
    EXPECT_EQ(b->currentState(), "");
}

}  // namespace
}  // namespace sr
