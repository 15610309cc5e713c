#pragma once
// The running application: its identifier (from data/settings.json), a quit request
// that ends the frame loop after the current frame, and where its data lives.
#include <string>

namespace sr {

class Application {
  public:
    static const std::string& identifier() { return identifier_; }
    static void setIdentifier(std::string id) { identifier_ = std::move(id); }
    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }
    static bool isHeadless() { return headless_; }
    static void setHeadless(bool h) { headless_ = h; }
    static void Reset() {
        quitRequested_ = false;
        identifier_.clear();
    }

  private:
    static inline std::string identifier_;
    static inline bool quitRequested_ = false;
    static inline bool headless_ = true;
};

}  // namespace sr
