#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TweenFixture.h"
#include "platform/core/SceneManager.h"
#include "platform/tween/PathMover.h"

namespace sr::test {
namespace {

using PathMoverTest = WorldTest;

// Everything is set before the first frame is stepped, because Start already reads the points.
PathMover* Car(World& w, std::vector<Vector3> pts, float speed, LoopType loop) {
    GameObject* go = w.CreateGameObject("Car");
    auto* m = go->AddComponent<PathMover>();
    m->points = std::move(pts);
    m->speed = speed;
    m->loopType = loop;
    return m;
}

TEST_F(PathMoverTest, DrivesAtItsSpeedAndFacesTheWayItGoes) {
    PathMover* m = Car(*world, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, 5, LoopType::none);
    Frames(1);  // Start places it on the first point
    EXPECT_EQ(m->transform()->position(), Vector3(0, 0, 0));
    Frames(10);  // 1 s at 5 units a second
    EXPECT_NEAR(m->transform()->position().x, 5.0f, 1e-4);
    // Both are unit vectors, so a dot product of 1 means they point the same way.
    EXPECT_NEAR(glm::dot(m->transform()->forward(), Vec3::right), 1.0f, 1e-4);
    Frames(20);  // 15 units: round the corner
    EXPECT_NEAR(m->transform()->position().z, 5.0f, 1e-3);
    EXPECT_NEAR(glm::dot(m->transform()->forward(), Vec3::forward), 1.0f, 1e-4);
    EXPECT_TRUE(m->isPlaying());
}

TEST_F(PathMoverTest, PausedAndResumedItGoesOnFromWhereItStood) {
    PathMover* m = Car(*world, {{0, 0, 0}, {100, 0, 0}}, 10, LoopType::none);
    // Six frames, of which the first only places it: 5 * 0.1 s * 10 units a second = 5 units.
    Frames(6);  // 0.5 s of driving
    m->Pause();
    const float at = m->transform()->position().x;
    EXPECT_NEAR(at, 5.0f, 1e-4);
    EXPECT_FALSE(m->isPlaying());
    // The 3 s spent paused must not be made up for after Resume.
    Frames(30);
    EXPECT_EQ(m->transform()->position().x, at);
    m->Resume();
    Frames(10);
    EXPECT_NEAR(m->transform()->position().x, at + 10.0f, 1e-3);
    EXPECT_TRUE(m->isPlaying());
}

TEST_F(PathMoverTest, PausedBeforeItsFirstFrameItWaitsForResume) {
    PathMover* m = Car(*world, {{0, 0, 0}, {100, 0, 0}}, 10, LoopType::none);
    m->Pause();
    Frames(10);
    EXPECT_EQ(m->transform()->position().x, 0.0f);
    EXPECT_FALSE(m->isPlaying());
    m->Resume();
    // All ten frames drive here, giving the full 10 units: the placing was done during the pause.
    Frames(10);
    EXPECT_NEAR(m->transform()->position().x, 10.0f, 1e-3);
}

TEST_F(PathMoverTest, StandsStillAtTimeScaleZero) {
    PathMover* m = Car(*world, {{0, 0, 0}, {100, 0, 0}}, 10, LoopType::none);
    Frames(3);
    Time::setTimeScale(0.0f);
    const float at = m->transform()->position().x;
    Frames(20);
    EXPECT_EQ(m->transform()->position().x, at);
    // Unlike Pause, a stopped clock leaves the mover playing.
    EXPECT_TRUE(m->isPlaying());
}

TEST_F(PathMoverTest, EndsLoopsOrBouncesAtTheEnd) {
    struct Row {
        LoopType loop;
        bool closed;
        int frames;
        float x, z;
        bool playing;
    };
    // A 10-unit line (or, closed, a 20-unit there-and-back) at 10 units a second.
    const Row rows[] = {
        {LoopType::none, false, 15, 10, 0, false},   {LoopType::loop, false, 15, 5, 0, true},
        {LoopType::pingPong, false, 15, 5, 0, true}, {LoopType::pingPong, false, 25, 5, 0, true},
        {LoopType::loop, true, 16, 4, 0, true},
    };
    // Worked out: after 15 units the loop has restarted and stands at 5, and pingPong is 5 short
    // of the end on its way back. After 25 units pingPong is on its third leg, again at 5. The
    // closed loop has done 16 of its 20 units, 6 of them back, so it stands at 4.
    for (const Row& r : rows) {
        PathMover* m = Car(*world, {{0, 0, 0}, {10, 0, 0}}, 10, r.loop);
        m->closed = r.closed;
        Frames(1 + r.frames);
        EXPECT_NEAR(m->transform()->position().x, r.x, 1e-3) << EnumName(r.loop) << r.frames;
        EXPECT_EQ(m->isPlaying(), r.playing) << EnumName(r.loop) << r.frames;
        // Removed at once, so each row runs with its own car alone.
        world->DestroyImmediate(m->gameObject());
    }
}

TEST_F(PathMoverTest, ReadsItsPathFromSceneDataAndCallsItsCompletion) {
    const auto doc = nlohmann::json::parse(R"({"objects": [
        {"name": "Route", "children": [
            {"name": "P0", "position": [0, 0, 0]},
            {"name": "P1", "position": [0, 0, 8]}]},
        {"name": "Target", "components": [
            {"type": "PathMover", "path": {"ref": "Route"}, "duration": 2,
             "onComplete": "Done"},
            {"type": "CallRecorder"}]}
    ]})");
    ASSERT_EQ(world->sceneManager().LoadSceneFromJson(doc, "Paths"), "");
    GameObject* target = world->Find("Target");
    ASSERT_NE(target, nullptr);
    // One frame to place it and ten to drive: half of the 2 s pass covers half of the 8 units.
    Frames(11);  // 1 s of a 2 s pass
    EXPECT_NEAR(target->transform()->position().z, 4.0f, 1e-3);
    Frames(20);
    // Two seconds of driving end the pass and the rest runs over, yet the completion is called
    // just once. It is found by name on the CallRecorder of the same object.
    EXPECT_EQ(target->GetComponent<CallRecorder>()->done, 1);
    EXPECT_TRUE(target->GetComponent<PathMover>()->finished());
}

TEST_F(PathMoverTest, FindsTheNearestPointOfItsPathAndGoesOnFromWhereItIsPut) {
    PathMover* m = Car(*world, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, 5, LoopType::none);
    m->delay = 30.0f;
    Frames(1);
    EXPECT_NEAR(m->NearestDistance({4, 0, -3}), 4.0f, 1e-4);   // beside the first leg
    EXPECT_NEAR(m->NearestDistance({13, 0, 6}), 16.0f, 1e-4);  // beside the second
    EXPECT_NEAR(m->NearestDistance({-5, 0, 0}), 0.0f, 1e-4);   // short of the start
    // Put ahead while it still waits to set off: it goes at once.
    m->SeekTo(12.0f);
    EXPECT_NEAR(glm::distance(m->transform()->position(), Vector3(10, 0, 2)), 0.0f, 1e-4);
    EXPECT_NEAR(glm::dot(m->transform()->forward(), Vec3::forward), 1.0f, 1e-4);
    Frames(10);
    EXPECT_NEAR(m->distance(), 17.0f, 1e-3);
    // At the end of its path it has stopped; put back, it plays on from there.
    Frames(20);
    ASSERT_TRUE(m->finished());
    m->SeekTo(-4.0f);  // clamped to the start
    EXPECT_FALSE(m->finished());
    Frames(10);
    EXPECT_NEAR(m->transform()->position().x, 5.0f, 1e-3);
    // A paused one stays where it is put.
    m->Pause();
    m->SeekTo(15.0f);
    Frames(10);
    EXPECT_NEAR(m->distance(), 15.0f, 1e-4);
}

TEST_F(PathMoverTest, APathOfOnePointWarnsOnceAndStaysPut) {
    PathMover* m = Car(*world, {{3, 0, 0}}, 10, LoopType::loop);
    Frames(10);
    // Ten frames, but a single warning, so a bad path does not flood the log.
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
    EXPECT_FALSE(m->isPlaying());
    // It is not even moved onto its one point at x = 3.
    EXPECT_EQ(m->transform()->position(), Vector3(0));
}

}  // namespace
}  // namespace sr::test
