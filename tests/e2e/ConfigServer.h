#pragma once
// The game's own configuration server (tools/config_server.py) on a free loopback port,
// started by a test and stopped when it goes: the documents and pictures of data/config
// as a player's game fetches them.
//
//   ConfigServer server("--delay 0.3");
//   RunGame("kit", "--config-url " + server.url() + " --frames 60");
#include <sys/types.h>

#include <string>

namespace sr::test {

class ConfigServer {
  public:
    // `options` are more flags for the server (--mode, --delay).
    explicit ConfigServer(const std::string& options = "");
    ~ConfigServer();
    ConfigServer(const ConfigServer&) = delete;
    ConfigServer& operator=(const ConfigServer&) = delete;

    // "http://127.0.0.1:PORT"; empty when the server did not start.
    const std::string& url() const { return url_; }

  private:
    pid_t pid_ = -1;
    std::string url_;
};

}  // namespace sr::test
