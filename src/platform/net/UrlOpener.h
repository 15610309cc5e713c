#pragma once
// Opens a web or store address for the player. Only http, https and market addresses
// are accepted, and the text never passes through a shell: on the desktop a web
// address goes to xdg-open as one argument, a store address (there is no store here)
// is logged. Headless runs only record what they were asked to open.
#include <string>
#include <vector>

namespace sr {

class UrlOpener {
  public:
    // True for an http, https or market address without control characters (and, for a
    // web address, without blanks).
    static bool IsOpenable(const std::string& url);
    // False, with one warning, when the address is refused.
    static bool Open(const std::string& url);
    // Whether web addresses are handed to the system's opener (windowed runs).
    static void SetSystemOpenerEnabled(bool on) { systemOpener_ = on; }
    // What hands a web address to the system instead of xdg-open (a page's new tab);
    // set once by the backends, so a Reset keeps it.
    using SystemOpener = bool (*)(const std::string& url);
    static void SetSystemOpener(SystemOpener open) { opener_ = open; }
    // Every accepted address, oldest first.
    static const std::vector<std::string>& opened() { return opened_; }
    static void Reset();

  private:
    static inline bool systemOpener_ = false;
    static inline SystemOpener opener_ = nullptr;
    static inline std::vector<std::string> opened_;
};

}  // namespace sr
