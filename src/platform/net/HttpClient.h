#pragma once
// HTTP GET of text documents and pictures, off the main thread (libcurl, one transfer
// per worker thread). The main thread polls a download's isDone() from a routine:
//
//   auto d = HttpClient::GetText(url);
//   const HttpDownload* raw = d.get();  // d keeps it alive
//   WaitUntil arrived([raw] { return raw->isDone(); });
//   co_await arrived;
//   if (!d->error().empty()) ...
//
// Only http and https are fetched, also on redirects (at most 5). A transfer gives up
// after 10 s without a connection, 10 s without a byte, or 30 s in all, and stops as
// soon as it has received more than its cap (documents 1 MiB, pictures 4 MiB and
// 4096x4096 pixels). TLS peers are always verified.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace sr {

enum class HttpKind { Text, Picture };

struct HttpLimits {
    long connectSeconds = 10;
    long stallSeconds = 10;
    long totalSeconds = 30;
    size_t maxTextBytes = 1u << 20;
    size_t maxPictureBytes = 4u << 20;
    int maxPicturePixels = 4096;  // per side
    // In all: 2048x1024 is more than any picture of the game's pages shows; a larger JPEG
    // comes decoded smaller, a larger PNG is refused.
    long long maxPictureArea = 2048 * 1024;
    long maxRedirects = 5;
};

class HttpDownload {
  public:
    const std::string& url() const { return url_; }
    HttpKind kind() const { return kind_; }
    // The fields below are read only once this is true.
    bool isDone() const { return done_.load(std::memory_order_acquire); }
    // "" when the download succeeded.
    const std::string& error() const { return error_; }
    long status() const { return status_; }
    const std::string& text() const { return body_; }
    // A picture download that succeeded holds its pixels (RGBA, rows top first).
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& rgba() const { return rgba_; }

    // Blocks the calling thread until the download ends. For tools and the tests of the
    // threads, which need a deterministic end; the game's frames never wait.
    void Wait() const;
    // Asks the transfer to stop; it ends soon with an error.
    void Cancel() { cancel_.store(true); }
    bool cancelRequested() const { return cancel_.load(); }

  private:
    friend class HttpClient;
    friend struct HttpTransfer;
    void Finish(std::string error);

    std::string url_;
    HttpKind kind_ = HttpKind::Text;
    std::atomic<bool> done_{false};
    std::atomic<bool> cancel_{false};
    std::string error_;
    long status_ = 0;
    std::string body_;
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> rgba_;
    mutable std::mutex mutex_;
    mutable std::condition_variable cv_;
};

class HttpClient {
  public:
    static std::shared_ptr<HttpDownload> GetText(const std::string& url);
    static std::shared_ptr<HttpDownload> GetPicture(const std::string& url);

    // Where a transfer runs: handed the download and the work that fetches (and decodes)
    // it, to run once, on any thread. Without one, each transfer gets a thread of its
    // own; tests keep the work and run it on their own thread when they choose, so no
    // test waits on a download thread. A transfer never run leaves its download unfinished.
    using Runner = std::function<void(const std::shared_ptr<HttpDownload>& download,
                                      std::function<void()> transfer)>;
    static void SetRunner(Runner run);
    // A runner that fetches at once on the calling thread: the call that starts a
    // download returns with it finished (within the transfer's limits).
    static void RunInline(const std::shared_ptr<HttpDownload>& download,
                          std::function<void()> transfer);

    // Where transfers go instead of libcurl on threads (the browser's own fetch): handed
    // the download and its limits, it starts the transfer and returns; the download ends
    // later, on the main thread, through Deliver. Empty: libcurl.
    using Transport =
        std::function<void(const std::shared_ptr<HttpDownload>& download, const HttpLimits& lim)>;
    static void SetTransport(Transport transport);
    // Ends a download a transport carried, with the same rules as libcurl's: a body over
    // the kind's cap or an HTTP error status fails it, a picture is decoded.
    static void Deliver(HttpDownload& d, const HttpLimits& lim, long status, std::string body,
                        std::string error);
    static size_t CapOf(HttpKind kind, const HttpLimits& lim);

    // The limits new downloads use (tests shorten the timeouts).
    static void SetLimits(const HttpLimits& limits);
    static HttpLimits limits();
    // Cancels every running transfer and waits for its thread, and goes back to threads;
    // the host calls it at exit and the statics reset between tests.
    static void Shutdown();
    // Blocks until every transfer started on a thread so far has ended (tools, and the
    // tests of the threads themselves).
    static void WaitIdle();
    // Transfers still running on threads.
    static size_t runningCount();

  private:
    static std::shared_ptr<HttpDownload> Start(const std::string& url, HttpKind kind);
    static void Transfer(HttpDownload& d, const HttpLimits& lim);
    static void Complete(HttpDownload& d, const HttpLimits& lim, std::string error);
};

}  // namespace sr
