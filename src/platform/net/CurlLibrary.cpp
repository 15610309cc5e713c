#include "platform/net/CurlLibrary.h"

#include <dlfcn.h>

#include "platform/core/Log.h"

namespace sr {

namespace {

template <typename F>
bool Find(void* lib, const char* name, F& out) {
    out = reinterpret_cast<F>(dlsym(lib, name));
    return out != nullptr;
}

// Fills `t` and starts the library; the reason when it cannot.
std::string Load(CurlLibrary& t) {
    // Its own scope: what it brings stays out of the search for every later library's
    // symbols (the GL driver's compiler among them).
    void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        const char* why = dlerror();
        return std::string("the network library libcurl.so.4 cannot be opened (") +
               (why ? why : "unknown reason") + ")";
    }
    decltype(&curl_global_init) globalInit = nullptr;
    if (!Find(lib, "curl_global_init", globalInit) || !Find(lib, "curl_easy_init", t.easyInit) ||
        !Find(lib, "curl_easy_setopt", t.easySetopt) ||
        !Find(lib, "curl_easy_perform", t.easyPerform) ||
        !Find(lib, "curl_easy_getinfo", t.easyGetinfo) ||
        !Find(lib, "curl_easy_cleanup", t.easyCleanup) ||
        !Find(lib, "curl_easy_strerror", t.easyStrerror))
        return "libcurl.so.4 lacks a function this game calls";
    if (CURLcode rc = globalInit(CURL_GLOBAL_DEFAULT); rc != CURLE_OK)
        return std::string("libcurl would not start: ") + t.easyStrerror(rc);
    return "";
}

}  // namespace

const CurlLibrary* CurlLibrary::Get(std::string* error) {
    static CurlLibrary table;
    static const std::string failed = [] {
        std::string why = Load(table);
        if (!why.empty()) Log::Warning("Downloads are off: {}", why);
        return why;
    }();
    if (!failed.empty() && error) *error = failed;
    return failed.empty() ? &table : nullptr;
}

}  // namespace sr
