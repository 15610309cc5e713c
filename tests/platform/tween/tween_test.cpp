/*
 * Drives tweens through a stepped world and compares transforms, recorded callbacks and log counts
 * with values worked out by hand. A tween is described by a chain of calls, then advanced by
 * Frames, whose steps are 0.1 s long. The frame in which a tween is made counts as its time zero,
 * so a tween of 0.8 s needs nine frames: the start and eight steps. CallRecorder stands at the
 * receiving end and keeps what the named callbacks delivered, which lets a test tell one
 * completion from none or two.
 */
#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

#include "TweenFixture.h"

namespace sr::test {
namespace {

using TweenTest = WorldTest;

// Reference curve for the default easing. At half time it gives 1 - 2^-5 = 0.96875, so a move to
// 10 is at 9.6875. At t = 1 it gives only about 0.999.
float OutExpo(float t) { return 1.0f - std::pow(2.0f, -10.0f * t); }

TEST_F(TweenTest, MoveToFollowsTheDefaultEasingAndCompletesOnce) {
    GameObject* go = Make("Box");
    auto* rec = go->AddComponent<CallRecorder>();
    Tween::MoveTo(go, {10, 0, 0}).onComplete("Done");
    Frames(1);  // the frame it was made in counts as its start
    EXPECT_FLOAT_EQ(go->transform()->position().x, 0.0f);
    Frames(5);
    EXPECT_NEAR(go->transform()->position().x, 10.0f * OutExpo(0.5f), 1e-3);
    EXPECT_EQ(rec->done, 0);
    Frames(5);
    // Exact on purpose: the curve alone would stop near 9.990, so the last step has to write the
    // target value itself.
    EXPECT_EQ(go->transform()->position().x, 10.0f);
    EXPECT_EQ(rec->done, 1);
    // Two more seconds show that a finished tween neither reports again nor stays in the count.
    Frames(20);
    EXPECT_EQ(rec->done, 1);
    EXPECT_EQ(Tween::Count(go), 0);
}

TEST_F(TweenTest, CompletionGoesToTheNamedTargetWithItsArgument) {
    GameObject* go = Make("Box");
    GameObject* handler = Make("Handler");
    auto* rec = handler->AddComponent<CallRecorder>();
    Tween::MoveTo(go).x(7).local().time(0.8f).ease(EaseType::linear).onComplete("Done", handler);
    Frames(9);
    EXPECT_EQ(rec->done, 1);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 7.0f);

    // To one behaviour only; a name it does not have is one error.
    auto* other = handler->AddComponent<CallRecorder>();
    // The handler now carries two recorders. Passing the component instead of its object narrows
    // the call to that one, so rec stays at 1 from the first move.
    Tween::ScaleTo(go).x(2).time(0.1f).onComplete("Done", other);
    Tween::ScaleTo(go).y(2).time(0.1f).onComplete("Nope", other);
    Frames(3);
    EXPECT_EQ(other->done, 1);
    EXPECT_EQ(rec->done, 1);
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
}

TEST_F(TweenTest, LoopsAndPingPongs) {
    // One loop mode, the time it runs and the x scale expected then, for a linear 1 to 2 tween of
    // one second.
    struct Row {
        LoopType loop;
        int frames;  // of 0.1 s after the start frame
        float expect;
    };
    // A ping-pong cycle lasts two seconds: after 15 steps it is half way back, at 1.5, and after
    // 25 it is half way up again. A loop starts over from 1, so 12 steps are 0.2 s into the second
    // pass and give 1.2. Without a loop the value rests at 2.
    const Row rows[] = {
        {LoopType::pingPong, 5, 1.5f},  {LoopType::pingPong, 10, 2.0f},
        {LoopType::pingPong, 15, 1.5f}, {LoopType::pingPong, 20, 1.0f},
        {LoopType::pingPong, 25, 1.5f}, {LoopType::loop, 12, 1.2f},
        {LoopType::loop, 25, 1.5f},     {LoopType::none, 25, 2.0f},
    };
    for (const Row& r : rows) {
        GameObject* go = Make("Pulse");
        Tween::ScaleTo(go).x(2).time(1).ease(EaseType::linear).loop(r.loop);
        Frames(1 + r.frames);
        EXPECT_NEAR(go->transform()->localScale().x, r.expect, 1e-4)
            << EnumName(r.loop) << " after " << r.frames;
        EXPECT_EQ(go->transform()->localScale().y, 1.0f);
        // Looping tweens have no end of their own and are still counted; the plain one is gone
        // after its second.
        EXPECT_EQ(Tween::Count(go) > 0, r.loop != LoopType::none);
        world->DestroyImmediate(go);
    }
}

TEST_F(TweenTest, StallsAtTimeScaleZeroWithDelayedCallsButUnscaledRuns) {
    GameObject* go = Make("Box");
    auto* rec = go->AddComponent<CallRecorder>();
    GameObject* fade = Make("Fade");
    Tween::MoveTo(go).x(1).ease(EaseType::linear);
    Tween::MoveTo(fade).x(1).ease(EaseType::linear).unscaled();
    // Due at 0.35 s of scaled time, which falls between the pause and the last check.
    rec->Invoke("Done", 0.35f);
    Frames(3);  // 0.2 s into both
    Time::setTimeScale(0.0f);
    // One second of real steps: the unscaled fade goes from 0.2 s past its end at 1 s, while the
    // scaled move and the pending Invoke stand still.
    Frames(10);
    EXPECT_NEAR(go->transform()->position().x, 0.2f, 1e-4);
    EXPECT_EQ(rec->done, 0);
    EXPECT_EQ(fade->transform()->position().x, 1.0f);
    Time::setTimeScale(1.0f);
    // Two steps take the move from 0.2 to 0.4 s and carry the delayed call past 0.35 s.
    Frames(2);
    EXPECT_NEAR(go->transform()->position().x, 0.4f, 1e-4);
    EXPECT_EQ(rec->done, 1);
}

TEST_F(TweenTest, FromTweenJumpsAtOnceAndWaitsOutItsDelay) {
    GameObject* go = Make("Panel");
    go->transform()->setLocalPosition({0, 0, 0});
    Tween::MoveFrom(go).y(1000).local().time(0.4f).delay(0.5f).ease(EaseType::linear);
    // Checked before any frame has run: the jump to the start value belongs to the call itself, so
    // the panel is not seen at its resting place during the delay.
    EXPECT_EQ(go->transform()->localPosition().y, 1000.0f);
    Frames(6);  // 0.5 s: the delay is just over
    EXPECT_EQ(go->transform()->localPosition().y, 1000.0f);
    // 0.2 s of the 0.4 s move, half way from 1000 back to the 0 it held when the tween was made.
    Frames(2);
    EXPECT_NEAR(go->transform()->localPosition().y, 500.0f, 1e-2);
    Frames(3);
    EXPECT_EQ(go->transform()->localPosition().y, 0.0f);
}

TEST_F(TweenTest, ScaleFromAndAddAndZeroTimeTweens) {
    GameObject* btn = Make("Button");
    Tween::ScaleTo(btn).x(0.95f).y(0.95f).time(0).ease(EaseType::easeInOutExpo);
    Frames(1);  // "at once": the same frame
    EXPECT_EQ(btn->transform()->localScale(), Vector3(0.95f, 0.95f, 1.0f));

    GameObject* el = Make("Element");
    el->transform()->setLocalScale({2, 2, 2});
    // The amounts are added to the scale at the start: 2 - 0.5 = 1.5 on x and y, and z keeps its
    // 2. Eleven frames are exactly its one second.
    Tween::ScaleAdd(el, {-0.5f, -0.5f, 0}).time(1).ease(EaseType::linear);
    Tween::ScaleFrom(Make("Close"), Vector3(0)).time(0.5f);
    Frames(11);
    EXPECT_EQ(el->transform()->localScale(), Vector3(1.5f, 1.5f, 2.0f));
    EXPECT_EQ(world->Find("Close")->transform()->localScale(), Vector3(1));
}

TEST_F(TweenTest, WorldAndLocalAxesAreWrittenAlone) {
    GameObject* parent = Make("Parent");
    parent->transform()->setPosition({100, 0, 0});
    GameObject* go = Make("Child", parent->transform());
    go->transform()->setLocalPosition({1, 2, 3});
    // The parent sits at world x 100, so world x 50 is local x -50. Both tweens write the same
    // object, and a tween that wrote back the whole vector would undo the other's axis or disturb
    // z.
    Tween::MoveTo(go).x(50).time(0.5f);          // world x
    Tween::MoveTo(go).y(-2).local().time(0.5f);  // local y, at the same time
    Frames(7);
    EXPECT_NEAR(go->transform()->position().x, 50.0f, 1e-3);
    EXPECT_NEAR(go->transform()->localPosition().y, -2.0f, 1e-4);
    EXPECT_NEAR(go->transform()->localPosition().z, 3.0f, 1e-5);
    Tween::MoveAdd(go, {0, 0, 4}).local().time(0.2f);
    Frames(4);
    EXPECT_NEAR(go->transform()->localPosition().z, 7.0f, 1e-4);
}

TEST_F(TweenTest, ValueTweenCallsItsMethodEveryStepAndEndsOnTheValue) {
    GameObject* page = Make("Page");
    auto* rec = page->AddComponent<CallRecorder>();
    Tween::ValueTo(page, 0, 1).time(0.5f).ease(EaseType::linear).onUpdate("OnValue");
    Frames(8);
    // The values are 0, 0.2, 0.4, 0.6, 0.8 and 1. The two spare frames after the end add no call.
    ASSERT_EQ(rec->values.size(), 6u);  // start frame, then five steps of 0.1 s
    EXPECT_FLOAT_EQ(rec->values.front(), 0.0f);
    EXPECT_NEAR(rec->values[2], 0.4f, 1e-5);
    EXPECT_FLOAT_EQ(rec->values.back(), 1.0f);
}

TEST_F(TweenTest, MissingMethodsAreOneErrorEach) {
    GameObject* page = Make("Page");
    page->AddComponent<CallRecorder>();
    Tween::ValueTo(page, 0, 1).time(0.5f).onUpdate("NoSuchMethod").onComplete("NorThis");
    // Long enough for the update name to be looked for on six steps, yet the total is two errors:
    // one for each missing name, not one for each attempt.
    Frames(10);
    EXPECT_EQ(Log::Count(LogLevel::Error), 2);
    EXPECT_TRUE(Log::Contains("NoSuchMethod"));
    EXPECT_TRUE(Log::Contains("NorThis"));
}

TEST_F(TweenTest, UnknownEasingNameWarnsAndUsesTheDefault) {
    GameObject* go = Make("Box");
    Tween::MoveTo(go).x(10).ease("easeOutWobble");
    // Counted before any frame runs, so the warning comes from the ease call. The tween itself
    // still goes ahead, to 9.6875 at half time.
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
    Frames(6);
    EXPECT_NEAR(go->transform()->position().x, 10.0f * OutExpo(0.5f), 1e-3);
}

TEST_F(TweenTest, DestroyedObjectsAndTargetsEndQuietly) {
    GameObject* go = Make("Box");
    GameObject* handler = Make("Handler");
    handler->AddComponent<CallRecorder>();
    Tween::MoveTo(go).x(1).time(0.3f);
    Tween::MoveTo(Make("Other")).x(1).time(0.3f).onComplete("Done", handler);
    Frames(1);
    // Two different endings: the first tween loses the object it moves, the second keeps its
    // object but loses the receiver of its completion.
    world->Destroy(go);
    world->Destroy(handler);
    Frames(6);
    // Asks the system for its total, since a count by object cannot be taken for one that is
    // destroyed.
    EXPECT_EQ(world->system<TweenSystem>().count(), 0u);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

TEST_F(TweenTest, StopRemovesRunningAndWaitingTweensWithoutCompletion) {
    GameObject* go = Make("Button");
    auto* rec = go->AddComponent<CallRecorder>();
    Tween::ScaleTo(go).x(2).onComplete("Done");
    TweenId later = Tween::ScaleTo(go).y(2).delay(0.25f).onComplete("Done");
    Frames(2);
    // Only 0.1 s has passed, so this tween is still in its 0.25 s delay. A waiting tween counts as
    // running and is included in Count.
    EXPECT_TRUE(Tween::IsRunning(later));
    EXPECT_EQ(Tween::Count(go), 2);
    Tween::Stop(go);
    EXPECT_FALSE(Tween::IsRunning(later));
    const Vector3 at = go->transform()->localScale();
    Frames(20);
    EXPECT_EQ(go->transform()->localScale(), at);
    EXPECT_EQ(rec->done, 0);
}

TEST_F(TweenTest, ANewerTweenOnTheSameAxisReplacesTheOlder) {
    GameObject* bus = Make("Bus");
    auto* rec = bus->AddComponent<CallRecorder>();
    Tween::MoveTo(bus).x(7).local().time(0.8f).ease(EaseType::linear).onComplete("Done");
    Frames(3);
    // Takes over x after 0.2 s, at 1.75 on the way to 7. Twelve frames outlast both tweens, so a
    // single Done shows that the replaced one does not report completion.
    Tween::MoveTo(bus).x(-7).local().time(0.8f).ease(EaseType::linear).onComplete("Done");
    Frames(12);
    EXPECT_EQ(rec->done, 1);
    EXPECT_FLOAT_EQ(bus->transform()->localPosition().x, -7.0f);
}

TEST_F(TweenTest, TheSameTweenAskedForEveryFrameKeepsRunning) {
    GameObject* go = Make("Box");
    // The first request has its start frame and then four steps, which gives 0.4 s and x = 4. If
    // an equal request restarted the tween, the box would be held at its start frame.
    for (int i = 0; i < 5; ++i) {
        Tween::MoveTo(go).x(10).time(1).ease(EaseType::linear);
        Frames(1);
    }
    EXPECT_EQ(Tween::Count(go), 1);
    EXPECT_NEAR(go->transform()->position().x, 4.0f, 1e-4);  // 0.4 s into the first
    // A different kind on the same axis runs beside it.
    Tween::MoveAdd(go, {1, 0, 0}).time(1);
    Frames(1);
    EXPECT_EQ(Tween::Count(go), 2);
}

TEST_F(TweenTest, InactiveObjectsWaitAndCompletionMayStartTheNextTween) {
    GameObject* go = Make("Box");
    auto* rec = go->AddComponent<CallRecorder>();
    rec->onAgain = [&] {
        // Starts the next tween from inside the completion of the last. The limit on done ends the
        // chain after three moves of 1, hence x = 3 below.
        if (rec->done < 3) Tween::MoveAdd(go, {1, 0, 0}).time(0.2f).onComplete("Again");
    };
    Tween::MoveAdd(go, {1, 0, 0}).time(0.2f).onComplete("Again");
    Frames(2);
    // Switched off 0.1 s into a 0.2 s tween. Ten frames would finish it several times over, so
    // done staying 0 means its time stands still too.
    go->SetActive(false);
    Frames(10);
    EXPECT_EQ(rec->done, 0);
    go->SetActive(true);
    Frames(12);
    EXPECT_EQ(rec->done, 3);
    EXPECT_NEAR(go->transform()->position().x, 3.0f, 1e-5);
}

}  // namespace
}  // namespace sr::test
