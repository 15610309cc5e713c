/*
 * Takes over HttpClient's runner, so that started downloads collect in kept_ until a test runs
 * them on its own thread. Both ways of running go through RunWhere.
 */
#include "support/DownloadQueue.h"

#include "platform/net/HttpClient.h"

namespace sr::test {

DownloadQueue::DownloadQueue() {
    HttpClient::SetRunner(
        [this](const std::shared_ptr<HttpDownload>& d, std::function<void()> transfer) {
            kept_.push_back({d, std::move(transfer)});
        });
}

// The runner captured this queue, so it has to be unhooked before the queue goes.
DownloadQueue::~DownloadQueue() { HttpClient::SetRunner(nullptr); }

int DownloadQueue::RunAll() {
    return RunWhere([](const HttpDownload&) { return true; });
}

int DownloadQueue::Run(const std::string& part) {
    return RunWhere([&](const HttpDownload& d) { return d.url().find(part) != std::string::npos; });
}

int DownloadQueue::RunWhere(const std::function<bool(const HttpDownload&)>& pick) {
    std::vector<Kept> now, later;
    for (Kept& k : kept_) (pick(*k.download) ? now : later).push_back(std::move(k));
    // kept_ is settled before the first transfer: a download started during a transfer is appended
    // there and waits for the next run.
    kept_ = std::move(later);
    for (Kept& k : now) k.transfer();
    return static_cast<int>(now.size());
}

std::vector<std::string> DownloadQueue::pending() const {
    std::vector<std::string> out;
    for (const Kept& k : kept_) out.push_back(k.download->url());
    return out;
}

}  // namespace sr::test
