#pragma once
// A small real filesystem (tmpfs) of a test's own, mounted in a private mount namespace
// of a child process, so a full disk is the kernel's, not a stand-in, and nothing
// outside the child sees the mount. Needs root or unprivileged user namespaces; where
// neither is allowed the test says so and skips.
#include <functional>
#include <string>

namespace sr::test {

class SmallDisk {
  public:
    // Exit code of a child that could not mount the disk.
    static constexpr int kNoMount = 77;

    // Forks; the child mounts a tmpfs of `bytes` at `dir` (made if missing), runs
    // `body` there and ends with its result. Returns the child's exit code, or -1 when
    // it did not exit normally.
    static int Run(const std::string& dir, long bytes, const std::function<int()>& body);

    // In the child: fills the disk that holds `dir` until it is full (a file "fill").
    static void Fill(const std::string& dir);
    // Runs the game binary with `args` (split on spaces), its standard error into
    // `errFile`; its exit code, or -1.
    static int RunGame(const std::string& args, const std::string& errFile);
};

}  // namespace sr::test
