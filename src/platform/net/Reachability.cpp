#include "platform/net/Reachability.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include "platform/core/Statics.h"

namespace sr {

namespace {

bool HasOutsideInterface() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (ifaddrs* a = list; a && !found; a = a->ifa_next) {
        // Entries without an address exist and carry a null pointer here.
        if (!a->ifa_addr) continue;
        int family = a->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6) continue;
        unsigned flags = a->ifa_flags;
        found = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return found;
}

}  // namespace

bool Reachability::IsReachable() {
    switch (mode_) {
        case ReachabilityMode::On:
            return true;
        case ReachabilityMode::Off:
            return false;
        case ReachabilityMode::Auto:
            break;
    }
    return servicesLocal_ || (probe_ ? probe_() : HasOutsideInterface());
}

// Matching is case-sensitive, and `out` keeps its value on failure.
bool Reachability::ParseMode(const std::string& text, ReachabilityMode& out) {
    if (text == "auto")
        out = ReachabilityMode::Auto;
    else if (text == "on")
        out = ReachabilityMode::On;
    else if (text == "off")
        out = ReachabilityMode::Off;
    else
        return false;
    return true;
}

bool Reachability::IsLoopbackUrl(const std::string& url) {
    size_t scheme = url.find("://");
    if (scheme == std::string::npos) return false;
    size_t start = scheme + 3;
    size_t end = url.find_first_of("/?#", start);
    std::string authority = url.substr(start, end == std::string::npos ? end : end - start);
    if (size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    std::string host;
    if (!authority.empty() && authority.front() == '[') {
        size_t close = authority.find(']');
        // Brackets enclose IPv6 hosts, whose colons would otherwise look like a port: "[::1]:80"
        // gives "::1".
        host = authority.substr(1, close == std::string::npos ? close : close - 1);
    } else {
        host = authority.substr(0, authority.find(':'));
    }
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    return host == "localhost" || host == "::1";
}

void Reachability::Reset() {
    mode_ = ReachabilityMode::Auto;
    servicesLocal_ = false;
}

SR_STATIC_RESET(Reachability::Reset())

}  // namespace sr
