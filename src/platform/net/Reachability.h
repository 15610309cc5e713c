#pragma once
// Whether the device reaches the internet. The setting "auto" asks the system for a
// network interface that is up (a loopback interface counts only when the game's own
// services are configured on this machine); "on" and "off" force the answer, and
// --offline is "off".
#include <string>

namespace sr {

enum class ReachabilityMode { Auto, On, Off };

class Reachability {
  public:
    static bool IsReachable();
    static ReachabilityMode mode() { return mode_; }
    static void SetMode(ReachabilityMode m) { mode_ = m; }
    // "auto", "on", "off"; false for anything else.
    static bool ParseMode(const std::string& text, ReachabilityMode& out);
    // The services live on this machine (a loopback configuration server), so a
    // machine without an outside network still reaches them.
    static void SetServicesAreLocal(bool local) { servicesLocal_ = local; }
    // What answers "auto" instead of the network interfaces (a page asks its browser);
    // set once by the backends, so a Reset keeps it.
    using SystemProbe = bool (*)();
    static void SetSystemProbe(SystemProbe probe) { probe_ = probe; }
    // True when the URL's host is a loopback name or address.
    static bool IsLoopbackUrl(const std::string& url);
    static void Reset();

  private:
    static inline ReachabilityMode mode_ = ReachabilityMode::Auto;
    static inline bool servicesLocal_ = false;
    static inline SystemProbe probe_ = nullptr;
};

}  // namespace sr
