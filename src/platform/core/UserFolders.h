#pragma once
// The per-user folders of the desktop's conventions (XDG base directories and user
// directories), each "" when it cannot be known (no HOME).
#include <string>

namespace sr {

class UserFolders {
  public:
    // $XDG_DATA_HOME, else ~/.local/share: what the player keeps (saves).
    static std::string Data();
    // $XDG_STATE_HOME, else ~/.local/state: what is worth keeping but not precious (logs).
    static std::string State();
    // $XDG_CONFIG_HOME, else ~/.config: the player's own settings.
    static std::string Config();
    // $XDG_CACHE_HOME, else ~/.cache: what can be made again (compiled shaders).
    static std::string Cache();
    // XDG_PICTURES_DIR of user-dirs.dirs, else ~/Pictures.
    static std::string Pictures();
    // Where the game's own screenshots go: a Schoolrun folder among the pictures.
    static std::string Screenshots();
};

}  // namespace sr
