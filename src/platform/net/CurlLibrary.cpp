#include "platform/net/CurlLibrary.h"

#include "platform/core/LibraryLoad.h"
#include "platform/core/Log.h"

namespace sr {

namespace {

// Fills `t` and starts the library; the reason when it cannot.
std::string Load(CurlLibrary& t) {
    // Its own scope: what it brings stays out of the search for every later library's
    // symbols (the GL driver's compiler among them).
    std::string error;
    void* lib = OpenLibrary("libcurl.so.4", "network", error);
    if (!lib) return error;
    decltype(&curl_global_init) globalInit = nullptr;
    if (!FindFunction(lib, "curl_global_init", globalInit) ||
        !FindFunction(lib, "curl_easy_init", t.easyInit) ||
        !FindFunction(lib, "curl_easy_setopt", t.easySetopt) ||
        !FindFunction(lib, "curl_easy_perform", t.easyPerform) ||
        !FindFunction(lib, "curl_easy_getinfo", t.easyGetinfo) ||
        !FindFunction(lib, "curl_easy_cleanup", t.easyCleanup) ||
        !FindFunction(lib, "curl_easy_strerror", t.easyStrerror))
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
