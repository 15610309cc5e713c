#include "platform/net/HttpClient.h"

#include <thread>
#include <vector>

#include "platform/core/Statics.h"
#include "platform/net/PictureDecoder.h"
#ifndef __EMSCRIPTEN__
#include "platform/net/CurlLibrary.h"
#endif

namespace sr {

namespace {

// Transfers run on detached threads (or where the runner says); the list keeps every download still
// in flight so a shutdown can cancel them and wait until the last thread has let go.
struct Workers {
    std::mutex mutex;
    std::condition_variable idle;
    HttpLimits limits;
    HttpClient::Runner runner;        // empty: a thread per transfer
    HttpClient::Transport transport;  // empty: libcurl
    // Counts threads only: a transfer handed to a runner is not included, so neither Shutdown nor
    // WaitIdle waits for it.
    int active = 0;
    // Weak, so the list alone does not keep a download and its bytes in memory.
    std::vector<std::weak_ptr<HttpDownload>> live;
};

Workers& TheWorkers() {
    static Workers w;
    return w;
}

// The caller must hold w.mutex. Expired entries are dropped first; the strong pointers returned
// keep the rest alive while the caller works on them.
std::vector<std::shared_ptr<HttpDownload>> LiveLocked(Workers& w) {
    std::vector<std::shared_ptr<HttpDownload>> out;
    std::erase_if(w.live, [](const std::weak_ptr<HttpDownload>& p) { return p.expired(); });
    for (auto& p : w.live)
        if (auto d = p.lock(); d && !d->isDone()) out.push_back(std::move(d));
    return out;
}

}  // namespace

void HttpDownload::Wait() const {
    std::unique_lock lock(mutex_);
    cv_.wait(lock, [this] { return isDone(); });
}

void HttpDownload::Finish(std::string error) {
    {
        std::lock_guard lock(mutex_);
        error_ = std::move(error);
        done_.store(true, std::memory_order_release);
    }
    cv_.notify_all();
}

#ifndef __EMSCRIPTEN__  // the browser build has no libcurl: its transport is the page's fetch
struct HttpTransfer {
    HttpDownload& d;
    size_t cap;
    bool overCap = false;

    static size_t OnData(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<HttpTransfer*>(self);
        size_t n = size * count;
        if (t->d.body_.size() + n > t->cap) {
            t->overCap = true;
            return 0;  // stops the transfer at once
        }
        t->d.body_.append(data, n);
        return n;
    }

    static int OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<HttpTransfer*>(self)->d.cancel_.load() ? 1 : 0;
    }

    std::string Run(const HttpLimits& lim) {
        std::string why;
        const CurlLibrary* curl = CurlLibrary::Get(&why);
        if (!curl) return why;
        CURL* c = curl->easyInit();
        if (!c) return "cannot start a transfer";
        auto set = [&](CURLoption o, auto v) { curl->easySetopt(c, o, v); };
        char errbuf[CURL_ERROR_SIZE] = {0};
        set(CURLOPT_URL, d.url_.c_str());
        set(CURLOPT_ERRORBUFFER, errbuf);
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, lim.maxRedirects);
        set(CURLOPT_CONNECTTIMEOUT, lim.connectSeconds);
        set(CURLOPT_TIMEOUT, lim.totalSeconds);
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, lim.stallSeconds);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_ACCEPT_ENCODING, "");
        set(CURLOPT_WRITEFUNCTION, &HttpTransfer::OnData);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_XFERINFOFUNCTION, &HttpTransfer::OnProgress);
        set(CURLOPT_XFERINFODATA, this);
        set(CURLOPT_NOPROGRESS, 0L);
        // Refuse at once what announces itself as too large.
        set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(cap));
        CURLcode rc = curl->easyPerform(c);
        long status = 0;
        curl->easyGetinfo(c, CURLINFO_RESPONSE_CODE, &status);
        curl->easyCleanup(c);
        d.status_ = status;
        if (overCap || rc == CURLE_FILESIZE_EXCEEDED)
            return "the response is larger than " + std::to_string(cap) + " bytes";
        if (rc == CURLE_ABORTED_BY_CALLBACK) return "cancelled";
        if (rc != CURLE_OK) return errbuf[0] ? errbuf : curl->easyStrerror(rc);
        if (status >= 400) return "HTTP " + std::to_string(status);
        return "";
    }
};
#endif

std::shared_ptr<HttpDownload> HttpClient::GetText(const std::string& url) {
    return Start(url, HttpKind::Text);
}

std::shared_ptr<HttpDownload> HttpClient::GetPicture(const std::string& url) {
    return Start(url, HttpKind::Picture);
}

std::shared_ptr<HttpDownload> HttpClient::Start(const std::string& url, HttpKind kind) {
    auto d = std::make_shared<HttpDownload>();
    d->url_ = url;
    d->kind_ = kind;
    Workers& w = TheWorkers();
    HttpLimits lim;
    Runner runner;
    Transport transport;
    {
        std::lock_guard lock(w.mutex);
        lim = w.limits;
        runner = w.runner;
        transport = w.transport;
        w.live.push_back(d);
    }
    if (transport) {
        transport(d, lim);
        return d;
    }
    if (runner) {
        runner(d, [d, lim] { Transfer(*d, lim); });
        return d;
    }
    {
        std::lock_guard lock(w.mutex);
        ++w.active;
    }
    std::thread([d, lim] {
        Transfer(*d, lim);
        Workers& workers = TheWorkers();
        std::lock_guard lock(workers.mutex);
        --workers.active;
        workers.idle.notify_all();
    }).detach();
    return d;
}

size_t HttpClient::CapOf(HttpKind kind, const HttpLimits& lim) {
    return kind == HttpKind::Text ? lim.maxTextBytes : lim.maxPictureBytes;
}

void HttpClient::Transfer(HttpDownload& d, const HttpLimits& lim) {
#ifdef __EMSCRIPTEN__
    Complete(d, lim, "no transfer is set up for downloads");
#else
    HttpTransfer transfer{d, CapOf(d.kind_, lim)};
    Complete(d, lim, transfer.Run(lim));
#endif
}

void HttpClient::Deliver(HttpDownload& d, const HttpLimits& lim, long status, std::string body,
                         std::string error) {
    d.status_ = status;
    size_t cap = CapOf(d.kind_, lim);
    if (error.empty() && body.size() > cap)
        error = "the response is larger than " + std::to_string(cap) + " bytes";
    else if (error.empty() && status >= 400)
        error = "HTTP " + std::to_string(status);
    if (error.empty()) d.body_ = std::move(body);
    Complete(d, lim, std::move(error));
}

void HttpClient::Complete(HttpDownload& d, const HttpLimits& lim, std::string error) {
    if (error.empty() && d.kind_ == HttpKind::Picture) {
        DecodedPicture pic;
        error = PictureDecoder::Decode(d.body_, lim.maxPicturePixels, pic, lim.maxPictureArea);
        d.width_ = pic.width;
        d.height_ = pic.height;
        d.rgba_ = std::move(pic.rgba);
        std::string().swap(d.body_);
    }
    d.Finish(std::move(error));
}

void HttpClient::RunInline(const std::shared_ptr<HttpDownload>&, std::function<void()> transfer) {
    transfer();
}

void HttpClient::SetRunner(Runner run) {
    Workers& w = TheWorkers();
    std::lock_guard lock(w.mutex);
    w.runner = std::move(run);
}

void HttpClient::SetTransport(Transport transport) {
    Workers& w = TheWorkers();
    std::lock_guard lock(w.mutex);
    w.transport = std::move(transport);
}

void HttpClient::SetLimits(const HttpLimits& limits) {
    Workers& w = TheWorkers();
    std::lock_guard lock(w.mutex);
    w.limits = limits;
}

HttpLimits HttpClient::limits() {
    Workers& w = TheWorkers();
    std::lock_guard lock(w.mutex);
    return w.limits;
}

void HttpClient::Shutdown() {
    Workers& w = TheWorkers();
    std::unique_lock lock(w.mutex);
    for (auto& d : LiveLocked(w)) d->Cancel();
    w.idle.wait(lock, [&] { return w.active == 0; });
    w.live.clear();
    w.limits = HttpLimits{};
    w.runner = nullptr;
    w.transport = nullptr;
}

void HttpClient::WaitIdle() {
    Workers& w = TheWorkers();
    std::unique_lock lock(w.mutex);
    w.idle.wait(lock, [&] { return w.active == 0; });
}

size_t HttpClient::runningCount() {
    Workers& w = TheWorkers();
    std::lock_guard lock(w.mutex);
    return static_cast<size_t>(w.active);
}

SR_STATIC_RESET(HttpClient::Shutdown())

}  // namespace sr
