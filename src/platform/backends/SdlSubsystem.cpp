#include "platform/backends/SdlSubsystem.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace sr {

namespace {

bool Set(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// Whether the D-Bus library would find a session bus without launching one: named in the
// environment, or at the usual place under the runtime folder.
bool SessionBusKnown() {
    if (Set("DBUS_SESSION_BUS_ADDRESS")) return true;
    const char* run = std::getenv("XDG_RUNTIME_DIR");
    if (!run || !*run) return false;
    struct stat st {};
    return ::stat((std::string(run) + "/bus").c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

// Variables set for the one call and taken away after it, so that programs started later
// (a browser opened from a prompt) see the player's own environment.
class ForTheCall {
  public:
    void Put(const char* name, const char* value) {
        if (std::getenv(name)) return;  // the player's choice stands
        setenv(name, value, 1);
        put_.push_back(name);
    }
    ~ForTheCall() {
        for (const char* name : put_) unsetenv(name);
    }

  private:
    std::vector<const char*> put_;
};

}  // namespace

bool SdlSubsystem::Start(Uint32 flags) {
    ForTheCall env;
    // SDL asks for the session bus at every start (for the screen saver and input
    // methods). With none to be found, the D-Bus library launches one through the X
    // server: it forks the launcher from a process that already runs the scene reader's
    // and the driver's threads, and a child that finds a lock held at the fork waits
    // for ever before it gets to exec, and the start with it (the launcher is often not
    // even installed). Told of an address that fails at once, SDL goes on without a bus,
    // which is all a launched bus would have given it.
    if (!SessionBusKnown()) env.Put("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null/no-bus");
    // Starting SDL's X11 video opens an input method, which parses the locale's compose
    // table (thousands of lines, read a character at a time): about 16 ms of a 300 ms
    // start. The game takes no typed text, so for that call the table is an empty file,
    // unless the player named one.
    if (flags & SDL_INIT_VIDEO) env.Put("XCOMPOSEFILE", "/dev/null");
    return SDL_InitSubSystem(flags) == 0;
}

}  // namespace sr
