#include "support/SmallDisk.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace sr::test {

namespace {

void WriteProc(const char* file, const std::string& text) { std::ofstream(file) << text; }

// A private mount namespace: as root directly, else inside a user namespace where this
// user is root.
bool PrivateMounts() {
    if (unshare(CLONE_NEWNS) != 0) {
        const uid_t uid = getuid();
        const gid_t gid = getgid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        WriteProc("/proc/self/setgroups", "deny");
        WriteProc("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1");
        WriteProc("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
    }
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

}  // namespace

int SmallDisk::Run(const std::string& dir, long bytes, const std::function<int()>& body) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        const std::string size = "size=" + std::to_string(bytes);
        if (!PrivateMounts() || mount("tmpfs", dir.c_str(), "tmpfs", 0, size.c_str()) != 0)
            _exit(kNoMount);
        _exit(body());
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void SmallDisk::Fill(const std::string& dir) {
    const std::string file = dir + "/fill";
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    std::vector<char> block(4096, 0);
    while (write(fd, block.data(), block.size()) > 0) {
    }
    // The last partial blocks too, so not even a small write fits.
    while (write(fd, block.data(), 1) > 0) {
    }
    close(fd);
}

int SmallDisk::RunGame(const std::string& args, const std::string& errFile) {
    std::vector<std::string> words{SR_BINARY};
    std::istringstream in(args);
    for (std::string w; in >> w;) words.push_back(w);
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (err >= 0) dup2(err, 2);
        if (null >= 0) dup2(null, 1);
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace sr::test
