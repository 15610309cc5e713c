/*
 * Runs an HTTP server on its own thread and answers each GET from a table of replies keyed by
 * path. The test's thread fills the table through Set while handler threads read it, so the table,
 * the hit counts and the stopping flag share one mutex. A path may be given a new reply at any
 * time, and the next request for it gets that one. Stop first wakes the stalled responses, then
 * asks the accept loop to end by a request of its own, and joins the thread last.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace sr::test {

namespace {
const char* const kStopPath = "/.stop";
}  // namespace

LoopbackServer::LoopbackServer() : server_(std::make_unique<httplib::Server>()) {
    // Asked by Stop: from inside a handler the accept loop is surely running, so the stop
    // takes, however soon after the start it comes.
    server_->Get(kStopPath, [this](const httplib::Request&, httplib::Response& res) {
        server_->stop();
        res.status = 204;
    });
    // Registered after the stop path, because the first pattern that matches takes the request and
    // this one matches every path.
    server_->Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
        LoopbackReply r;
        {
            std::lock_guard lock(mutex_);
            // Counted before the lookup, so a request answered with 404 is a hit too.
            ++hits_[req.path];
            stopped_.notify_all();
            auto it = replies_.find(req.path);
            if (it == replies_.end()) {
                res.status = 404;
                return;
            }
            // Copied so that the lock is free while the response is built and sent; a later Set
            // does not alter a reply under way.
            r = it->second;
        }
        res.status = r.status;
        switch (r.kind) {
            case LoopbackReply::Kind::Body:
                res.set_content(r.body, r.contentType.c_str());
                break;
            case LoopbackReply::Kind::Redirect:
                res.status = 302;
                res.set_header("Location", r.body);
                break;
            case LoopbackReply::Kind::Flood:
                res.set_chunked_content_provider("text/xml", [](size_t, httplib::DataSink& sink) {
                    static const std::string kChunk(64 * 1024, 'x');
                    // The provider is called again after each chunk and never reports an end, so
                    // the flood lasts until a write fails, as when the client hangs up.
                    return sink.write(kChunk.data(), kChunk.size());
                });
                break;
            case LoopbackReply::Kind::Stall:
                // Headers and a first byte, then nothing until the server stops.
                res.set_chunked_content_provider(
                    "text/xml", [this](size_t offset, httplib::DataSink& sink) {
                        if (offset == 0) return sink.write("<", 1);
                        std::unique_lock lock(mutex_);
                        // Waiting releases the mutex, so other requests are still answered during
                        // a stall. Returning false then breaks off the response.
                        stopped_.wait(lock, [this] { return stopping_; });
                        return false;
                    });
                break;
        }
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    // Connections queue on the bound socket already, so the server answers as soon as
    // its loop runs.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
}

LoopbackServer::~LoopbackServer() { Stop(); }

void LoopbackServer::Stop() {
    {
        // Set under the lock, so a stalled handler cannot check the flag, miss the notify and then
        // sleep for good.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopped_.notify_all();
    // Makes a second Stop harmless, such as the destructor's after a test's own call.
    if (thread_.joinable()) {
        httplib::Client(Url()).Get(kStopPath);
        thread_.join();
    }
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackServer::Set(const std::string& path, LoopbackReply r) {
    std::lock_guard lock(mutex_);
    replies_[path] = std::move(r);
}

void LoopbackServer::Serve(const std::string& path, std::string body, std::string contentType) {
    Set(path, {LoopbackReply::Kind::Body, std::move(body), std::move(contentType), 200});
}

void LoopbackServer::ServeStatus(const std::string& path, int status) {
    Set(path, {LoopbackReply::Kind::Body, "", "text/plain", status});
}

void LoopbackServer::Redirect(const std::string& path, const std::string& location) {
    Set(path, {LoopbackReply::Kind::Redirect, location, "", 302});
}

void LoopbackServer::Flood(const std::string& path) {
    Set(path, {LoopbackReply::Kind::Flood, "", "text/xml", 200});
}

void LoopbackServer::Stall(const std::string& path) {
    Set(path, {LoopbackReply::Kind::Stall, "", "text/xml", 200});
}

void LoopbackServer::ServeDirectory(const std::string& dir) {
    namespace fs = std::filesystem;
    for (auto& e : fs::recursive_directory_iterator(dir)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        // With `dir` as "data", the file "data/a/b.png" is served at "/a/b.png". Contents are read
        // here once, so later changes on disk do not show.
        std::string rel = "/" + fs::relative(e.path(), dir).generic_string();
        std::string type = e.path().extension() == ".png" ? "image/png" : "text/xml";
        Serve(rel, ss.str(), type);
    }
}

int LoopbackServer::Hits(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
}

}  // namespace sr::test
