// A store killed in the middle of a write loop keeps every write it acknowledged.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/core/Log.h"
#include "platform/core/PrefStore.h"

namespace sr {
namespace {

std::string Key(int i) { return std::string("k").append(std::to_string(i)); }

// Child: writes k<i> = i from `first` on, reporting i on the pipe after each Set returns.
[[noreturn]] void WriteLoop(const std::string& path, int first, int ackFd) {
    auto store = PrefStore::Open(path);
    for (int i = first;; ++i) {
        store->SetInt(Key(i), i);
        if (write(ackFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(3);
    }
}

// Reads whole ints from `fd`; stops after `want` of them (0: until the pipe closes).
void ReadAcks(int fd, size_t want, std::vector<int>& acks) {
    int value = 0;
    size_t have = 0;
    while (want == 0 || acks.size() < want) {
        ssize_t n = read(fd, reinterpret_cast<char*>(&value) + have, sizeof value - have);
        if (n <= 0) return;
        have += static_cast<size_t>(n);
        if (have == sizeof value) {
            acks.push_back(value);
            have = 0;
        }
    }
}

std::string QuickCheck(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* st = nullptr;
    std::string result = "(no answer)";
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        result = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return result;
}

TEST(PrefsCrash, KillDuringAWriteLoopLosesNoAcknowledgedWrite) {
    test::TempDir dir;
    std::string path = dir.File("prefs.db");
    int next = 0;
    // Several kills on the same file: each later run also starts from a killed one.
    for (size_t round : {250u, 150u, 300u}) {
        SCOPED_TRACE(testing::Message() << "round killed after " << round << " acks");
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            WriteLoop(path, next, fds[1]);
        }
        close(fds[1]);
        std::vector<int> acks;
        ReadAcks(fds[0], round, acks);
        kill(pid, SIGKILL);
        ReadAcks(fds[0], 0, acks);  // acks already in the pipe count too
        close(fds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        ASSERT_GE(acks.size(), round);

        EXPECT_EQ(QuickCheck(path), "ok");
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
