#include "platform/backends/WebFetch.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <memory>
#include <string>

#include "platform/net/HttpClient.h"
#include "platform/net/Reachability.h"

extern "C" {  // web/library.js
int sr_page_can_request();
int sr_page_online();
void sr_page_abort_fetch(unsigned id);
}

namespace sr {

namespace {

// One transfer in flight: keeps its download alive until the fetch has ended.
struct WebTransfer {
    std::shared_ptr<HttpDownload> download;
    HttpLimits limits;
    bool ended = false;  // delivered early (over the cap, cancelled): the rest is dropped
};

WebTransfer* Of(emscripten_fetch_t* f) { return static_cast<WebTransfer*>(f->userData); }

void End(emscripten_fetch_t* f, long status, std::string body, std::string error) {
    WebTransfer* t = Of(f);
    if (!t->ended) {
        t->ended = true;
        HttpClient::Deliver(*t->download, t->limits, status, std::move(body), std::move(error));
    }
}

// The browser has no way to stop a fetch from inside its callbacks other than aborting
// the request itself; the fetch is then closed, which reports it as failed.
void Abort(emscripten_fetch_t* f) {
    sr_page_abort_fetch(f->id);
    WebTransfer* t = Of(f);
    emscripten_fetch_close(f);
    delete t;
}

void OnSuccess(emscripten_fetch_t* f) {
    WebTransfer* t = Of(f);
    End(f, f->status, std::string(f->data, static_cast<size_t>(f->numBytes)), "");
    emscripten_fetch_close(f);
    delete t;
}

void OnError(emscripten_fetch_t* f) {
    // A status of 0 is a request that never got an answer: refused, timed out, or
    // stopped by the browser (an address the page may not read).
    if (f->status == 0)
        End(f, 0, "", f->statusText[0] ? f->statusText : "no answer from the server");
    else if (f->status == static_cast<unsigned short>(-1))
        End(f, 0, "", "cancelled");
    else
        End(f, f->status, "", "");  // Deliver names the HTTP status
    if (f->readyState == 4) {       // done: closing it is ours; an aborted one is closed by Abort
        WebTransfer* t = Of(f);
        emscripten_fetch_close(f);
        delete t;
    }
}

void OnProgress(emscripten_fetch_t* f) {
    WebTransfer* t = Of(f);
    size_t cap = HttpClient::CapOf(t->download->kind(), t->limits);
    uint64_t seen = f->dataOffset + f->numBytes;
    if (f->totalBytes > cap || seen > cap) {
        End(f, f->status, "", "the response is larger than " + std::to_string(cap) + " bytes");
        Abort(f);
    } else if (t->download->cancelRequested()) {
        End(f, f->status, "", "cancelled");
        Abort(f);
    }
}

bool Fetchable(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

void Start(const std::shared_ptr<HttpDownload>& d, const HttpLimits& lim) {
    if (!Fetchable(d->url())) {
        HttpClient::Deliver(*d, lim, 0, "", "only http and https addresses are fetched");
        return;
    }
    // Under Node (the headless runs) there is no browser request to make.
    if (!sr_page_can_request()) {
        HttpClient::Deliver(*d, lim, 0, "", "no network outside a browser page");
        return;
    }
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(lim.totalSeconds) * 1000u;
    attr.onsuccess = OnSuccess;
    attr.onerror = OnError;
    attr.onprogress = OnProgress;
    attr.userData = new WebTransfer{d, lim};
    emscripten_fetch(&attr, d->url().c_str());
}

// The browser knows whether it is online; under Node there is no page to ask for.
bool BrowserOnline() { return sr_page_online() != 0; }

}  // namespace

void WebFetch::Install() {
    HttpClient::SetTransport(Start);
    Reachability::SetSystemProbe(BrowserOnline);
}

}  // namespace sr
