#include "platform/net/UrlOpener.h"

#ifndef __EMSCRIPTEN__  // a page has no processes: its links go through SetSystemOpener
#include <spawn.h>
#include <sys/wait.h>
#endif

#include "platform/core/Log.h"
#include "platform/core/SafeText.h"
#include "platform/core/Statics.h"

extern char** environ;

namespace sr {

namespace {

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

#ifndef __EMSCRIPTEN__
// Openers that have ended are reaped on the next call, so none lingers for long. Only
// our own children are waited for.
std::vector<pid_t>& Openers() {
    static std::vector<pid_t> pids;
    return pids;
}

void ReapOpeners() {
    auto& pids = Openers();
    std::erase_if(pids, [](pid_t p) {
        int status = 0;
        return waitpid(p, &status, WNOHANG) != 0;
    });
}

#endif

}  // namespace

bool UrlOpener::IsOpenable(const std::string& url) {
    size_t rest = 0;
    if (StartsWith(url, "http://"))
        rest = 7;
    else if (StartsWith(url, "https://"))
        rest = 8;
    else if (StartsWith(url, "market://"))
        rest = 9;
    else
        return false;
    if (url.size() <= rest) return false;
    // A store search holds blanks ("pub:Lanternfield Games"); it is only ever logged or
    // passed as one argument, so a blank there is harmless.
    bool market = rest == 9;
    for (unsigned char ch : url)
        if (ch < 0x20 || ch == 0x7f || (ch == 0x20 && !market)) return false;
    return true;
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsOpenable(url)) {
        Log::Warning("Not opening \"{}\": only http, https and market addresses are opened",
                     SafeText::Shown(url));
        return false;
    }
    opened_.push_back(url);
    if (StartsWith(url, "market://")) {
        Log::Info("Store address (no store on this system): {}", SafeText::Shown(url));
        return true;
    }
    Log::Info("Opening {}", SafeText::Shown(url));
    if (!systemOpener_) return true;
    if (opener_) return opener_(url);
#ifndef __EMSCRIPTEN__
    ReapOpeners();
    char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ); rc != 0)
        Log::Warning("Cannot start xdg-open for {} (error {})", SafeText::Shown(url), rc);
    else
        Openers().push_back(pid);
#endif
    return true;
}

void UrlOpener::Reset() {
    opened_.clear();
    systemOpener_ = false;
}

SR_STATIC_RESET(UrlOpener::Reset())

}  // namespace sr
