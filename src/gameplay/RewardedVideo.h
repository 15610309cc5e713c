#pragma once
// The one door through which the menus ask for a rewarded video. The ad kit installs its
// provider when it starts; until one is installed every request fails at once with one
// log line, so nothing is ever paid for a video nobody watched.
#include <functional>
#include <string>

namespace sr {

class RewardedVideo {
  public:
    // true when the video was watched to the end.
    using Done = std::function<void(bool watched)>;

    class Provider {
      public:
        virtual ~Provider() = default;
        // Shows a video asked for `purpose` (for the log and the kit's statistics) and
        // calls `done` exactly once, on the main thread, possibly before returning.
        virtual void Show(const std::string& purpose, Done done) = 0;
    };

    // nullptr removes the provider. The provider must outlive its installation.
    static void SetProvider(Provider* p);
    static Provider* provider();
    static void Request(const std::string& purpose, Done done);
};

}  // namespace sr
