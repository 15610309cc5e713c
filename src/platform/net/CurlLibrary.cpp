#include "platform/net/CurlLibrary.h"

#include <dlfcn.h>

#include "platform/core/Log.h"

namespace sr {

namespace {

struct Loaded {
    CurlLibrary table;
    bool ok = false;
    std::string error;
};

template <typename F>
bool Find(void* lib, const char* name, F& out) {
    out = reinterpret_cast<F>(dlsym(lib, name));
    return out != nullptr;
}

Loaded Load() {
    Loaded l;
    // Its own scope: what it brings stays out of the search for every later library's
    // symbols (the GL driver's compiler among them).
    void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        const char* why = dlerror();
        l.error = std::string("the network library libcurl.so.4 cannot be opened (") +
                  (why ? why : "unknown reason") + ")";
        Log::Warning("Downloads are off: {}", l.error);
        return l;
    }
    decltype(&curl_global_init) globalInit = nullptr;
    CurlLibrary& t = l.table;
    if (!Find(lib, "curl_global_init", globalInit) || !Find(lib, "curl_easy_init", t.easyInit) ||
        !Find(lib, "curl_easy_setopt", t.easySetopt) ||
        !Find(lib, "curl_easy_perform", t.easyPerform) ||
        !Find(lib, "curl_easy_getinfo", t.easyGetinfo) ||
        !Find(lib, "curl_easy_cleanup", t.easyCleanup) ||
        !Find(lib, "curl_easy_strerror", t.easyStrerror)) {
        l.error = "libcurl.so.4 lacks a function this game calls";
        Log::Warning("Downloads are off: {}", l.error);
        return l;
    }
    if (CURLcode rc = globalInit(CURL_GLOBAL_DEFAULT); rc != CURLE_OK) {
        l.error = std::string("libcurl would not start: ") + t.easyStrerror(rc);
        Log::Warning("Downloads are off: {}", l.error);
        return l;
    }
    l.ok = true;
    return l;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get(std::string* error) {
    static const Loaded loaded = Load();
    if (!loaded.ok && error) *error = loaded.error;
    return loaded.ok ? &loaded.table : nullptr;
}

}  // namespace sr
