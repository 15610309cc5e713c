#include "ConfigServer.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace sr::test {

// The server names its address on its first line once it listens, so reading that line
// is the whole wait.
ConfigServer::ConfigServer(const std::string& options) {
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        const std::string script = std::string(SR_TEST_DIR) + "/../tools/config_server.py";
        const std::string cmd = "exec python3 '" + script + "' --port 0 " + options;
        execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    if (pid_ < 0) {
        close(out[0]);
        return;
    }
    FILE* f = fdopen(out[0], "r");
    char line[512] = {};
    if (f && fgets(line, sizeof line, f)) {
        std::string l(line);
        size_t at = l.find("http://");
        size_t end = l.find(' ', at);
        if (at != std::string::npos) url_ = l.substr(at, end - at);
    }
    if (f) fclose(f);
}

ConfigServer::~ConfigServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
}

}  // namespace sr::test
