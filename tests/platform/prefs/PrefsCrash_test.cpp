// A store killed in the middle of a write loop keeps every write it acknowledged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/core/Log.h"
#include "platform/prefs/PrefStore.h"
#include "support/KilledChild.h"

namespace sr {
namespace {

std::string Key(int i) { return std::string("k").append(std::to_string(i)); }

// Child: writes k<i> = i from `first` on, reporting i on the pipe after each Set returns.
[[noreturn]] void WriteLoop(const std::string& path, int first, int ackFd) {
    auto store = PrefStore::Open(path);
    for (int i = first;; ++i) {
        store->SetInt(Key(i), i);
        test::KilledChild::Ack(ackFd, i);
    }
}

TEST(PrefsCrash, KillDuringAWriteLoopLosesNoAcknowledgedWrite) {
    test::TempDir dir;
    std::string path = dir.File("prefs.db");
    int next = 0;
    // Several kills on the same file: each later run also starts from a killed one.
    for (size_t round : {250u, 150u, 300u}) {
        SCOPED_TRACE(testing::Message() << "round killed after " << round << " acks");
        test::KilledChild child([&](int ackFd) { WriteLoop(path, next, ackFd); });
        ASSERT_TRUE(child.started());
        child.ReadAcks(round);
        child.Kill();
        ASSERT_TRUE(child.EndedByKill()) << child.status();
        const std::vector<int>& acks = child.acks();
        ASSERT_GE(acks.size(), round);

        EXPECT_EQ(test::QuickCheck(path), "ok");
        Log::ClearCaptured();
        auto store = PrefStore::Open(path);
        EXPECT_EQ(Log::Count(LogLevel::Warning) + Log::Count(LogLevel::Error), 0);
        int missing = 0;
        for (int i = 0; i <= acks.back(); ++i)
            if (store->GetInt(Key(i), -1) != i) ++missing;
        EXPECT_EQ(missing, 0);
        // The write in flight at the kill is either wholly there or absent.
        int inFlight = acks.back() + 1;
        int got = store->GetInt(Key(inFlight), -1);
        EXPECT_TRUE(got == -1 || got == inFlight) << got;
        next = inFlight;  // the next run writes it again
    }
}

}  // namespace
}  // namespace sr
