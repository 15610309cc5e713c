#pragma once
// The one door through which the menus share the game (a share button that opens a bus).
// The kit installs its provider when it starts; until one is installed every share fails
// at once with one log line, so nothing opens for a share that never happened.
#include <functional>
#include <string>

namespace sr {

class Sharing {
  public:
    // true when the player shared.
    using Done = std::function<void(bool shared)>;

    class Provider {
      public:
        virtual ~Provider() = default;
        // Shares for `purpose` and calls `done` exactly once, on the main thread,
        // possibly before returning.
        virtual void Share(const std::string& purpose, Done done) = 0;
    };

    // nullptr removes the provider. The provider must outlive its installation.
    static void SetProvider(Provider* p);
    static Provider* provider();
    static void Request(const std::string& purpose, Done done);
};

}  // namespace sr
