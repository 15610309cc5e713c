#pragma once
// Keeps the downloads the game starts instead of giving each a thread, and runs them on
// the test's own thread when the test says, so a test decides when a reply arrives and
// never waits on a download thread. Installed for its lifetime.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sr {
class HttpDownload;
}

namespace sr::test {

class DownloadQueue {
  public:
    DownloadQueue();
    ~DownloadQueue();
    DownloadQueue(const DownloadQueue&) = delete;
    DownloadQueue& operator=(const DownloadQueue&) = delete;

    // Runs every kept download, oldest first, to its end; returns how many.
    int RunAll();
    // Runs the kept downloads whose URL contains `part`; returns how many.
    int Run(const std::string& part);
    // The URLs of the downloads kept and not run yet, oldest first.
    std::vector<std::string> pending() const;

  private:
    struct Kept {
        std::shared_ptr<HttpDownload> download;
        std::function<void()> transfer;
    };
    int RunWhere(const std::function<bool(const HttpDownload&)>& pick);
    std::vector<Kept> kept_;
};

}  // namespace sr::test
