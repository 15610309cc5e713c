#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/core/Time.h"
#include "support/Harness.h"

namespace sr::test {
namespace {

class Invokes : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Events() outlives a single test, so entries from an earlier one are dropped before the
        // new Recorder can add its own.
        Events().clear();
        GameObject* go = h->world().CreateGameObject("R");
        r = go->AddComponent<Recorder>();
        h->Step();
    }
    Recorder* r = nullptr;
};

TEST_F(Invokes, DelayZeroRunsOnTheFollowingFrameNotTheSameOne) {
    r->Invoke("Ping", 0.0f);
    EXPECT_TRUE(r->IsInvoking("Ping"));
    EXPECT_EQ(r->calls, 0);
    h->Step();
    EXPECT_EQ(r->calls, 1);
    EXPECT_FALSE(r->IsInvoking("Ping"));
    h->Step(5);
    EXPECT_EQ(r->calls, 1);
}

TEST_F(Invokes, RunsAfterItsDelayInScaledTimeAndStallsAtTimeScaleZero) {
    r->Invoke("Ping", 0.5f);
    h->StepSeconds(0.4f);
    EXPECT_EQ(r->calls, 0);
    Time::setTimeScale(0.0f);
    h->StepSeconds(2.0f);
    EXPECT_EQ(r->calls, 0) << "no scaled time passes at time scale 0";
    r->Invoke("Ping", 0.0f);
    h->Step(3);
    EXPECT_EQ(r->calls, 0) << "not even a zero delay";
    Time::setTimeScale(1.0f);
    h->StepSeconds(0.2f);
    // By now 0.4 + 0.2 = 0.6 scaled seconds have passed, so the 0.5 second call has run, and so
    // has the zero-delay call queued during the stall.
    EXPECT_EQ(r->calls, 2);
}

TEST_F(Invokes, SeveralPendingAndCancelledByName) {
    r->Invoke("Ping", 0.1f);
    r->Invoke("Ping", 0.2f);
    // Methods that take an argument cannot be invoked by a delayed call.
    r->Invoke("Say", 0.1f);
    r->Invoke("Count", 0.1f);
    // One error each for Say and Count, which leaves just the two Ping calls pending.
    EXPECT_EQ(h->CountLogged(LogLevel::Error), 2);
    h->StepSeconds(0.15f);
    EXPECT_EQ(r->calls, 1);
    EXPECT_TRUE(r->IsInvoking("Ping"));
    r->CancelInvoke("Ping");
    EXPECT_FALSE(r->IsInvoking("Ping"));
    h->StepSeconds(0.5f);
    EXPECT_EQ(r->calls, 1);
}

TEST_F(Invokes, UnknownMethodIsOneLoggedError) {
    r->Invoke("NoSuchMethod", 0.0f);
    EXPECT_FALSE(r->IsInvoking());
    EXPECT_EQ(h->CountLogged(LogLevel::Error), 1);
    EXPECT_TRUE(h->Logged("NoSuchMethod"));
    r->gameObject()->SendMessage("AlsoMissing");
    EXPECT_EQ(h->CountLogged(LogLevel::Error), 2);
}

TEST_F(Invokes, KeepRunningOnAnInactiveObjectButNotAfterDestroy) {
    r->Invoke("Ping", 0.1f);
    r->gameObject()->SetActive(false);
    h->StepSeconds(0.2f);
    EXPECT_EQ(r->calls, 1);
    r->InvokeRepeating("Ping", 0.1f, 0.1f);
    h->StepSeconds(0.35f);
    // The repeats fall at about 0.1, 0.2 and 0.3 seconds, three calls on top of the first.
    // Stopping at 0.35, midway between two repeats, keeps frame rounding from changing the count.
    EXPECT_EQ(r->calls, 4);
    h->world().Destroy(r->gameObject());
    h->StepSeconds(0.5f);  // would crash under ASan if the call outlived its target
    EXPECT_EQ(h->world().pendingInvokeCount(), 0u);
}

TEST_F(Invokes, SendMessageReachesEveryBehaviourThatHasTheMethod) {
    auto* second = r->gameObject()->AddComponent<Recorder>();
    second->label = "second";
    r->gameObject()->SendMessage("Say", std::string("hi"));
    EXPECT_EQ(r->lastArg, "hi");
    EXPECT_EQ(second->lastArg, "hi");
    r->gameObject()->SendMessage("Count", 3.0f);  // a float converts to the int parameter
    EXPECT_EQ(r->calls, 3);
}

TEST_F(Invokes, AMethodNamedByPointerIsTheCallOfItsRegisteredName) {
    // Either spelling cancels or sees the other's: the scheduler keeps the name.
    r->Invoke(&Recorder::Ping, 0.1f);
    EXPECT_TRUE(r->IsInvoking("Ping"));
    r->CancelInvoke("Ping");
    EXPECT_FALSE(r->IsInvoking(&Recorder::Ping));
    r->InvokeRepeating(&Recorder::Ping, 0.1f, 0.1f);
    h->StepSeconds(0.35f);
    EXPECT_EQ(r->calls, 3);
    r->CancelInvoke(&Recorder::Ping);
    EXPECT_FALSE(r->IsInvoking());
    h->StepSeconds(0.5f);
    EXPECT_EQ(r->calls, 3);
    auto* second = r->gameObject()->AddComponent<Recorder>();
    r->gameObject()->SendMessage(&Recorder::Say, std::string("hi"));
    EXPECT_EQ(second->lastArg, "hi");
    EXPECT_EQ(h->CountLogged(LogLevel::Error), 0);
}

TEST_F(Invokes, AnUnregisteredMethodByPointerIsOneErrorEachAndNoCall) {
    r->Invoke(&Recorder::Unlisted, 0.0f);
    EXPECT_EQ(h->CountLogged(LogLevel::Error), 1);
    EXPECT_FALSE(r->IsInvoking());
    r->gameObject()->SendMessage(&Recorder::Unlisted);
    EXPECT_EQ(h->CountLogged(LogLevel::Error), 2);
    h->Step(2);
    EXPECT_EQ(r->calls, 0);
}

}  // namespace
}  // namespace sr::test
