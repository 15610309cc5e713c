// The small scene behaviours around traffic: the blinking marker, the follower, the wheel's
// light-zone flag.
#include <gtest/gtest.h>

#include "FixtureScenes.h"
#include "gameplay/ArrowMArk.h"
#include "gameplay/CarWheelcolliderTrigger.h"
#include "gameplay/DummyPosition.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace sr::test {
namespace {

using SceneBehaviours = GameplayTest;

TEST_F(SceneBehaviours, ArrowBlinksWithItsDelay) {
    ASSERT_EQ(h->LoadScene(R"({"objects": [{"name": "Marker", "components": [
        {"type": "ArrowMArk", "go_arrow": {"ref": "Marker/Arrow"}, "Delay": 0.5}],
        "children": [{"name": "Arrow"}]}]})"),
              "");
    GameObject* arrow = h->Get("Marker/Arrow");
    struct Row {
        float t;
        bool shown;
    };
    // Shown for the first delay, then hidden and shown in turn.
    const Row rows[] = {
        {0.25f, true}, {0.75f, false}, {1.25f, true}, {1.75f, false}, {2.25f, true}};
    for (const Row& r : rows) {
        StepToTime(r.t);
        EXPECT_EQ(arrow->activeSelf(), r.shown) << "at " << r.t << " s";
    }
}

// A follower box and the target it keeps to; the target carries a joint.
const char* kFollower = R"({"objects": [
  {"name": "Target", "position": [3, 2, 1], "components": [
    {"type": "Rigidbody", "isKinematic": true, "useGravity": false},
    {"type": "BoxCollider", "size": [1, 1, 1]},
    {"type": "FixedJoint"}]},
  {"name": "Follower", "components": [%BODY%
    {"type": "DummyPosition", "Target": {"ref": "Target"}, "Dummy": %DUMMY%}]}
]})";

std::string Follower(bool body, bool dummy) {
    std::string s = kFollower;
    s.replace(s.find("%BODY%"), 6,
              body ? R"({"type": "Rigidbody", "isKinematic": true, "useGravity": false},
                        {"type": "BoxCollider", "size": [0.5, 0.5, 0.5]},)"
                   : "");
    s.replace(s.find("%DUMMY%"), 7, dummy ? "true" : "false");
    return s;
}

TEST_F(SceneBehaviours, FollowerJoinsTheTargetJointOnlyWithABodyAndNotAsDummy) {
    struct Row {
        const char* name;
        bool body, dummy, joined;
    };
    const Row rows[] = {{"NoBody", false, false, false},
                        {"BodyDummy", true, true, false},
                        {"Body", true, false, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TearDown();
        SetUp();
        ASSERT_EQ(h->LoadScene(Follower(r.body, r.dummy)), "");
        h->Step(2);
        auto* follower = h->Get<DummyPosition>("Follower");
        EXPECT_NEAR(V3::Distance(follower->transform()->position(), {3, 2, 1}), 0.0f, 1e-4f);
        auto* joint = h->Get<FixedJoint>("Target");
        EXPECT_EQ(joint->connectedBody() != nullptr, r.joined);
        if (r.joined) {
            EXPECT_EQ(joint->connectedBody(), h->Get<Rigidbody>("Follower"));
            EXPECT_FALSE(h->Get<Rigidbody>("Follower")->isKinematic());
            EXPECT_TRUE(follower->test);
        }
        // It keeps following the target.
        h->Get("Target")->transform()->setPosition({5, 2, 1});
        h->Step(2);
        if (!r.joined) {
            EXPECT_NEAR(V3::Distance(follower->transform()->position(), {5, 2, 1}), 0.0f, 1e-4f);
        }
    }
}

TEST_F(SceneBehaviours, WheelNotesTheLightZoneAndLooksDownForIt) {
    ASSERT_EQ(h->LoadSceneByName("TrafficLight"), "");
    // A wheel on a floating body, high above the red-green light's zone (top at y 2).
    GameObject* wheel = h->world().CreateGameObject("Wheel");
    wheel->transform()->setPosition({0, 6, -20});
    auto* body = wheel->AddComponent<Rigidbody>();
    body->setUseGravity(false);
    wheel->AddComponent<SphereCollider>();
    auto* flag = wheel->AddComponent<CarWheelcolliderTrigger>();
    h->Step(2);
    flag->Signelfunction();
    EXPECT_FALSE(h->Logged(" am on road"));

    wheel->transform()->setPosition({0, 4, 4});  // 2 units above the zone
    h->Step(2);
    flag->Signelfunction();
    EXPECT_TRUE(h->Logged(" am on road"));
    EXPECT_FALSE(flag->mbIsonSignal);

    wheel->transform()->setPosition({0, 1, 4});  // into the zone
    h->Step(2);
    EXPECT_TRUE(flag->mbIsonSignal);
    wheel->transform()->setPosition({0, 1, -20});
    h->Step(2);
    EXPECT_TRUE(flag->mbIsonSignal);  // it is never cleared
}

}  // namespace
}  // namespace sr::test
