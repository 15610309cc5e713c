#pragma once
// An HTTP server on a free loopback port for tests, started by the test and stopped by
// it. Each path answers with a file body, a redirect, a body that never ends (a flood)
// or a response that stalls until the server stops.
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace sr::test {

struct LoopbackReply {
    enum class Kind { Body, Redirect, Flood, Stall };
    Kind kind = Kind::Body;
    std::string body;  // Body: the content; Redirect: the Location
    std::string contentType = "text/xml";
    int status = 200;
};

class LoopbackServer {
  public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:PORT" followed by the path.
    std::string Url(const std::string& path = "") const;

    void Serve(const std::string& path, std::string body, std::string contentType = "text/xml");
    void ServeStatus(const std::string& path, int status);
    void Redirect(const std::string& path, const std::string& location);
    void Flood(const std::string& path);
    void Stall(const std::string& path);
    // Every file under `dir`, by its path relative to it (the game's sample documents).
    void ServeDirectory(const std::string& dir);
    // How many requests reached `path`.
    int Hits(const std::string& path) const;

    void Stop();

  private:
    void Set(const std::string& path, LoopbackReply r);
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::map<std::string, LoopbackReply> replies_;
    std::map<std::string, int> hits_;
};

}  // namespace sr::test
