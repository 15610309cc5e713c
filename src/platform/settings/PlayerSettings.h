#pragma once
// The player's own settings of this computer, in a JSON file they may edit (where it is,
// the game says: the engine reads and writes the path it is given). Controls and their
// keys, steering sensitivity, interface scale, shadows, draw distance, and where the
// window was: what the engine's input, interface, renderer and window read.
// Progress is not here (that is the preference store); losing this file costs nothing but
// the choices.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/KeyCode.h"

namespace sr {

// The driving actions a key can be bound to, in the file's spelling.
enum class DriveAction { Left, Right, Throttle, Brake, Handbrake, Gear };

struct WindowPlace {
    int x = 0, y = 0, width = 1280, height = 720;
    bool fullScreen = false;
};

class PlayerSettings {
  public:
    // On-screen driving controls: a steering wheel or left/right arrow buttons.
    std::string onScreenControls = "wheel";
    // False until the player has picked wheel or arrows themselves; a first run asks.
    bool controlsChosen = true;
    float steeringSensitivity = 1.0f;  // 0.25 to 2: how far a full press turns the wheel
    // 0.75 to 2, on top of the window's own scale; above what the window has room for it
    // counts as the largest that fits (Canvas::EffectiveUiScale).
    float uiScale = 1.0f;
    // The sun's shadows: "Auto" (what this machine draws well, see AutoShadows), "None",
    // "Hard" or "Soft". The game's own graphics setting caps it, so a player on a slow
    // machine turns them down and never above what ships.
    std::string shadows = "Auto";
    // How far out the world is drawn: "Near", "Middle" or "Far" (as far as the game
    // draws). Under the game's own draw distance too; nearer is fewer objects a frame.
    std::string drawDistance = "Far";
    std::optional<WindowPlace> window;  // unset until a window run has ended

    static constexpr float kMinSensitivity = 0.25f, kMaxSensitivity = 2.0f;
    static constexpr float kMinUiScale = 0.75f, kMaxUiScale = 2.0f;
    // A settings file is a kilobyte or so.
    static constexpr std::uintmax_t kMaxFileBytes = 1u << 20;

    PlayerSettings();
    const std::vector<KeyCode>& Keys(DriveAction a) const { return keys_.at(a); }
    void Bind(DriveAction a, std::vector<KeyCode> keys) { keys_[a] = std::move(keys); }

    // Reads the file. A missing file is a first run: the defaults, written out so the
    // player can find and edit them. A file that is not valid (or not a regular file, or
    // over kMaxFileBytes), or a value out of range, of the wrong kind or nested too deep,
    // is one warning each naming the value and the default it keeps; the rest of the file
    // counts, and the file is not written over this run (the player's edits stay theirs
    // to mend).
    static PlayerSettings Load(const std::string& path);
    // Writes atomically (a temporary beside it, then a rename); false with one warning.
    bool Save(const std::string& path) const;
    bool writable() const { return writable_; }

    // The settings the running game reads; defaults until the host sets loaded ones.
    // `path` is where a choice made in the game is kept ("" keeps it for this run only).
    static PlayerSettings& Current();
    static void SetCurrent(const PlayerSettings& s, const std::string& path = "");
    static const std::string& CurrentPath();
    // Keeps a choice the player just made in the game (a page or a HUD button).
    static void SaveCurrent();

    static const char* ActionName(DriveAction a);

  private:
    std::map<DriveAction, std::vector<KeyCode>> keys_;
    bool writable_ = true;
};

}  // namespace sr
