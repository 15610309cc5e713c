#pragma once
// A child process that works on a store and reports each finished step on a pipe (one
// whole int per step), for the tests that kill a game in the middle of its writes and
// then check what the file kept.
#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace sr::test {

class KilledChild {
  public:
    // Forks. The child runs `work(ackFd)` and ends with it (or when it is killed); it never
    // comes back into the test.
    explicit KilledChild(const std::function<void(int ackFd)>& work);
    // Kills and reaps a child still running.
    ~KilledChild();
    KilledChild(const KilledChild&) = delete;
    KilledChild& operator=(const KilledChild&) = delete;

    bool started() const { return pid_ > 0; }
    // Reads acks until `want` have come in all, or the pipe closes.
    void ReadAcks(size_t want);
    void Kill();
    // Reads the acks still in the pipe until it closes and reaps the child; true when a
    // SIGKILL ended it. `status()` says how it ended otherwise.
    bool EndedByKill();
    int status() const { return status_; }
    const std::vector<int>& acks() const { return acks_; }

    // The child's side: step `i` is finished. A parent gone ends the child.
    static void Ack(int ackFd, int i);

  private:
    pid_t pid_ = -1;
    int fd_ = -1;
    int status_ = 0;
    std::vector<int> acks_;
};

// SQLite's own quick check of the file at `path`: "ok" when it is whole.
std::string QuickCheck(const std::string& path);

}  // namespace sr::test
