/*
 * Tests coroutines run by a behaviour: what each kind of wait reacts to, how one routine awaits
 * another, and what stops them. Stepper's routines push a word to its log after each wait, so the
 * log shows how far a routine has come. The tests start a routine, advance frames or seconds, and
 * compare the log and the world's count of running routines.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/core/Time.h"
#include "support/Harness.h"

namespace sr::test {
namespace {

class Stepper : public Behaviour {
  public:
    std::vector<std::string> log;
    bool flag = false;
    // One wait of each kind in a row, so the last word in the log names the wait that has just
    // ended.
    Routine Seconds() {
        log.push_back("begin");
        co_await WaitForSeconds(0.5f);
        log.push_back("scaled");
        co_await WaitForSecondsRealtime(0.5f);
        log.push_back("real");
        co_await NextFrame{};
        log.push_back("frame");
        co_await WaitUntil([this] { return flag; });
        log.push_back("condition");
    }
    Routine Child() {
        co_await WaitForSeconds(0.1f);
        log.push_back("child");
    }
    Routine Parent() {
        co_await Child();
        log.push_back("parent");
    }
    // Never finishes by itself, so a drop in the running count must come from outside.
    Routine Forever() {
        for (;;) {
            log.push_back("tick");
            co_await NextFrame{};
        }
    }
};

class Routines : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        go = h->world().CreateGameObject("S");
        s = go->AddComponent<Stepper>();
    }
    GameObject* go = nullptr;
    Stepper* s = nullptr;
};

TEST_F(Routines, EachWaitKindResumesWhenItsTimeComes) {
    s->StartCoroutine(s->Seconds());
    EXPECT_EQ(s->log, (std::vector<std::string>{"begin"})) << "the first part runs at once";
    h->StepSeconds(0.45f);
    EXPECT_EQ(s->log.size(), 1u);
    // Brings the total to 0.55 seconds, just past the first wait of 0.5 and well short of the end
    // of the second.
    h->StepSeconds(0.1f);
    EXPECT_EQ(s->log.back(), "scaled");
    Time::setTimeScale(0.0f);
    h->StepSeconds(0.55f);
    // The real-time wait ends within these 0.55 seconds and leaves frames to spare for NextFrame,
    // so the log has already moved beyond "real".
    EXPECT_EQ(s->log.back(), "frame") << "real time and frames pass at time scale 0";
    // The flag is still false, and no number of frames ends a WaitUntil by itself.
    h->Step(10);
    EXPECT_EQ(s->log.back(), "frame");
    s->flag = true;
    h->Step();
    EXPECT_EQ(s->log.back(), "condition");
    EXPECT_EQ(h->world().runningRoutineCount(), 0u);
}

TEST_F(Routines, ScaledWaitStallsAtTimeScaleZero) {
    s->StartCoroutine(s->Seconds());
    Time::setTimeScale(0.0f);
    h->StepSeconds(3.0f);
    EXPECT_EQ(s->log.size(), 1u);
    Time::setTimeScale(1.0f);
    h->StepSeconds(0.6f);
    EXPECT_EQ(s->log.back(), "scaled");
}

TEST_F(Routines, AwaitingARoutineWaitsForItToFinish) {
    s->StartCoroutine(s->Parent());
    h->StepSeconds(0.3f);
    // The parent's word comes second because its body goes on only after the child has run to its
    // end, 0.1 seconds in.
    EXPECT_EQ(s->log, (std::vector<std::string>{"child", "parent"}));
}

TEST_F(Routines, DeactivationAndDestructionStopRoutines) {
    s->StartCoroutine(s->Forever());
    h->Step(2);
    // The count at this point is the baseline; one further tick would show that the routine
    // outlived the deactivation.
    size_t ticks = s->log.size();
    go->SetActive(false);
    h->Step(5);
    EXPECT_EQ(s->log.size(), ticks);
    EXPECT_EQ(h->world().runningRoutineCount(), 0u);
    go->SetActive(true);
    h->Step(2);
    EXPECT_EQ(s->log.size(), ticks) << "a stopped routine does not come back on activation";
    s->StartCoroutine(s->Forever());
    h->world().Destroy(go);
    h->Step(3);
    EXPECT_EQ(h->world().runningRoutineCount(), 0u);
}

TEST_F(Routines, StartingOnAnInactiveObjectIsAnError) {
    go->SetActive(false);
    // A result of 0 means that no routine was started.
    EXPECT_EQ(s->StartCoroutine(s->Forever()), 0u);
    EXPECT_EQ(h->CountLogged(LogLevel::Error), 1);
}

}  // namespace
}  // namespace sr::test
