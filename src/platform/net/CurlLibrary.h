#pragma once
// libcurl, opened on the first transfer's thread rather than linked: the two dozen
// libraries it brings (TLS, Kerberos, LDAP and the rest) cost every start 12 to 17 ms,
// loading them and making every later library's symbol search longer.
#include <curl/curl.h>

#include <string>

namespace sr {

struct CurlLibrary {
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_perform) easyPerform = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;

    // The library, opened and set up on the first call from whichever thread makes it;
    // null when it cannot be (said once on the log, and in `error` at every call).
    static const CurlLibrary* Get(std::string* error = nullptr);
};

}  // namespace sr
