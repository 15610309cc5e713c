/*
 * Forks a child that does the work and writes one int into a pipe for each finished step, while
 * the parent holds the read end and collects the ints. Kill only sends the signal; EndedByKill
 * drains the pipe and then reaps, and the destructor does both for a child not yet reaped. A pid
 * of -1 means there is no child left to signal or wait for.
 */
#include "support/KilledChild.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sr::test {

KilledChild::KilledChild(const std::function<void(int ackFd)>& work) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        close(fds[0]);
        work(fds[1]);
        _exit(0);
    }
    // The parent drops its own copy of the write end, or its reads would never see end of file
    // after the child is gone.
    close(fds[1]);
    if (pid_ < 0) {
        close(fds[0]);
        return;
    }
    fd_ = fds[0];
}

KilledChild::~KilledChild() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        EndedByKill();
    }
    if (fd_ >= 0) close(fd_);
}

void KilledChild::ReadAcks(size_t want) {
    int value = 0;
    size_t have = 0;
    while (fd_ >= 0 && (want == 0 || acks_.size() < want)) {
        ssize_t n = read(fd_, reinterpret_cast<char*>(&value) + have, sizeof value - have);
        if (n <= 0) return;
        // A read may deliver part of an int: with 3 of 4 bytes held, the next one asks for 1.
        have += static_cast<size_t>(n);
        if (have == sizeof value) {
            acks_.push_back(value);
            have = 0;
        }
    }
}

void KilledChild::Kill() {
    if (pid_ > 0) kill(pid_, SIGKILL);
}

bool KilledChild::EndedByKill() {
    if (pid_ <= 0) return false;
    ReadAcks(0);  // acks already in the pipe count too
    close(fd_);
    fd_ = -1;
    const pid_t pid = pid_;
    // Cleared so that a second call, or the destructor, neither signals nor waits for a pid
    // already reaped.
    pid_ = -1;
    if (waitpid(pid, &status_, 0) != pid) return false;
    return WIFSIGNALED(status_) && WTERMSIG(status_) == SIGKILL;
}

void KilledChild::Ack(int ackFd, int i) {
    if (write(ackFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(3);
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

}  // namespace sr::test
