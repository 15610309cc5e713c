#pragma once
// Ad network 3, local stand-in: shows an interstitial (the default placement) or a
// rewarded video (a named placement) and reports one result when it ends.
#include <functional>
#include <string>

namespace sr {

enum class AdNetwork3Result { Failed = 0, Skipped = 1, Finished = 2 };

class AdNetwork3 {
  public:
    static bool IsSupported();
    static void Initialize(const std::string& gameId);
    static bool initialized();
    // "" is the default (interstitial) placement.
    static bool IsReady(const std::string& placement = "");
    static void Show(const std::string& placement, std::function<void(AdNetwork3Result)> result);
    static int shownCount();
    static void Reset();
};

}  // namespace sr
