#include "platform/core/PlayerSettings.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/core/UserFolders.h"

namespace sr {

namespace {

// Load() and Save() both walk this list, so an action left out of it would be neither read from
// the file nor written to it.
constexpr DriveAction kActions[] = {DriveAction::Left,      DriveAction::Right,
                                    DriveAction::Throttle,  DriveAction::Brake,
                                    DriveAction::Handbrake, DriveAction::Gear};

PlayerSettings& CurrentStorage() {
    static PlayerSettings s;
    return s;
}

std::string& CurrentPathStorage() {
    static std::string path;
    return path;
}

// True when the key is absent or its value is good. On failure `out` keeps its default, which the
// warning names. Both bounds are allowed: with 0.25 to 2, the number 2 passes, while 3 or a quoted
// "1" is refused.
bool ReadFloat(const nlohmann::json& doc, const char* key, float lo, float hi, float& out,
               const std::string& path) {
    if (!doc.contains(key)) return true;
    const auto& v = doc[key];
    if (!v.is_number() || !(v.get<double>() >= lo && v.get<double>() <= hi)) {
        Log::Warning("Settings {}: \"{}\" should be a number from {} to {}; using {}", path, key,
                     lo, hi, out);
        return false;
    }
    out = v.get<float>();
    return true;
}

// One of a few names, spelt exactly; anything else keeps `out` with one warning.
bool ReadChoice(const nlohmann::json& doc, const char* key,
                std::initializer_list<const char*> names, std::string& out,
                const std::string& path) {
    if (!doc.contains(key)) return true;
    const auto& v = doc[key];
    for (const char* n : names) {
        if (v == n) {
            out = n;
            return true;
        }
    }
    // Lists the names for the warning. Three of them read "None", "Hard" or "Soft": " or " goes
    // before the last name, where i + 1 equals the size.
    std::string listed;
    size_t i = 0;
    for (const char* n : names) {
        listed += i == 0 ? "" : (i + 1 == names.size() ? " or " : ", ");
        listed += std::string("\"") + n + "\"";
        ++i;
    }
    Log::Warning("Settings {}: \"{}\" is {}; using {}", path, key, listed, out);
    return false;
}

}  // namespace

// Both are reset together: default settings left beside an old path would let SaveCurrent() write
// them over the player's file.
SR_STATIC_RESET(CurrentStorage() = PlayerSettings(); CurrentPathStorage().clear())

PlayerSettings::PlayerSettings() {
    // Two hands' worth of defaults on keys a keyboard matrix keeps apart: arrows for
    // the right hand, WASD for the left, Space and R under the thumbs and fingers.
    keys_[DriveAction::Left] = {KeyCode::LeftArrow, KeyCode::A};
    // Every action needs an entry here, because Keys() and Save() look it up with at(), which
    // throws when it is missing.
    keys_[DriveAction::Right] = {KeyCode::RightArrow, KeyCode::D};
    keys_[DriveAction::Throttle] = {KeyCode::UpArrow, KeyCode::W};
    keys_[DriveAction::Brake] = {KeyCode::DownArrow, KeyCode::S};
    keys_[DriveAction::Handbrake] = {KeyCode::Space};
    keys_[DriveAction::Gear] = {KeyCode::R};
}

// These names are the keys of the file's "keys" object for reading and writing alike; changing one
// makes Load() pass over bindings saved under the old name.
const char* PlayerSettings::ActionName(DriveAction a) {
    switch (a) {
        case DriveAction::Left:
            return "left";
        case DriveAction::Right:
            return "right";
        case DriveAction::Throttle:
            return "throttle";
        case DriveAction::Brake:
            return "brake";
        case DriveAction::Handbrake:
            return "handbrake";
        case DriveAction::Gear:
            return "gear";
    }
    return "";
}

std::string PlayerSettings::DefaultPath() {
    std::string config = UserFolders::Config();
    return config.empty()
               ? ""
               : (std::filesystem::path(config) / "schoolrun" / "settings.json").string();
}

PlayerSettings PlayerSettings::Load(const std::string& path) {
    PlayerSettings s;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        s.controlsChosen = false;
        s.Save(path);
        return s;
    }
    std::ifstream in(path);
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false, true);
    if (!std::filesystem::is_regular_file(path, ec) || doc.is_discarded() || !doc.is_object()) {
        Log::Warning("Settings {}: not a JSON object; using the default settings", path);
        s.writable_ = false;
        return s;
    }
    bool clean = true;
    clean &= ReadChoice(doc, "onScreenControls", {"wheel", "arrows"}, s.onScreenControls, path);
    clean &= ReadChoice(doc, "shadows", {"Auto", "None", "Hard", "Soft"}, s.shadows, path);
    clean &= ReadChoice(doc, "drawDistance", {"Near", "Middle", "Far"}, s.drawDistance, path);
    // A file from before the choice was asked for, or the first run's defaults, asks once.
    s.controlsChosen = doc.value("controlsChosen", false) == true;
    clean &= ReadFloat(doc, "steeringSensitivity", kMinSensitivity, kMaxSensitivity,
                       s.steeringSensitivity, path);
    clean &= ReadFloat(doc, "uiScale", kMinUiScale, kMaxUiScale, s.uiScale, path);
    if (doc.contains("keys") && doc["keys"].is_object()) {
        for (DriveAction a : kActions) {
            const char* name = ActionName(a);
            if (!doc["keys"].contains(name)) continue;
            const auto& list = doc["keys"][name];
            std::vector<KeyCode> keys;
            bool ok = list.is_array() && !list.empty();
            for (const auto& k : ok ? list : nlohmann::json::array()) {
                auto v = k.is_string() ? EnumTableFor<KeyCode>().ValueOf(k.get<std::string>())
                                       : std::nullopt;
                if (!v || *v == static_cast<int>(KeyCode::None)) {
                    ok = false;
                    break;
                }
                keys.push_back(static_cast<KeyCode>(*v));
            }
            if (ok) {
                s.keys_[a] = keys;
            } else {
                Log::Warning(
                    "Settings {}: keys.{} should list key names such as \"LeftArrow\" "
                    "or \"A\"; keeping its default keys",
                    path, name);
                clean = false;
            }
        }
    }
    if (doc.contains("window") && doc["window"].is_object()) {
        const auto& w = doc["window"];
        auto num = [&](const char* k) { return w.contains(k) && w[k].is_number_integer(); };
        if (num("x") && num("y") && num("width") && num("height")) {
            WindowPlace p;
            p.x = w["x"].get<int>();
            p.y = w["y"].get<int>();
            p.width = w["width"].get<int>();
            p.height = w["height"].get<int>();
            p.fullScreen = w.value("fullScreen", false);
            if (p.width >= 64 && p.height >= 64 && p.width <= 16384 && p.height <= 16384)
                s.window = p;
        }
    }
    // A file that needed mending is the player's to mend; writing the defaults over it
    // would lose their other edits.
    s.writable_ = clean;
    // An answer could not be kept in a file left for the player to mend: asking on every
    // run would be worse than not asking.
    if (!clean) s.controlsChosen = true;
    return s;
}

bool PlayerSettings::Save(const std::string& path) const {
    if (!writable_ || path.empty()) return false;
    nlohmann::json doc;
    doc["onScreenControls"] = onScreenControls;
    doc["controlsChosen"] = controlsChosen;
    doc["steeringSensitivity"] = steeringSensitivity;
    doc["uiScale"] = uiScale;
    doc["shadows"] = shadows;
    doc["drawDistance"] = drawDistance;
    for (DriveAction a : kActions) {
        nlohmann::json list = nlohmann::json::array();
        for (KeyCode k : keys_.at(a)) list.push_back(EnumName(k));
        doc["keys"][ActionName(a)] = list;
    }
    if (window)
        doc["window"] = {{"x", window->x},
                         {"y", window->y},
                         {"width", window->width},
                         {"height", window->height},
                         {"fullScreen", window->fullScreen}};
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    std::string tmp = path + ".new";
    {
        // The inner block closes the stream before the rename. The flush brings out a failed open
        // or a full disk while the old file is still untouched.
        std::ofstream out(tmp, std::ios::trunc);
        out << doc.dump(2) << "\n";
        if (!out.flush()) {
            Log::Warning("Settings {}: cannot be written; your choices last for this run only",
                         path);
            fs::remove(tmp, ec);
            return false;
        }
    }
    // The temporary lies in the same folder, so the rename replaces the settings in one step,
    // without copying between file systems.
    fs::rename(tmp, path, ec);
    if (ec) {
        Log::Warning("Settings {}: cannot be written ({}); your choices last for this run only",
                     path, ec.message());
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

PlayerSettings& PlayerSettings::Current() { return CurrentStorage(); }
// The copy carries writable_ along, so a file that Load() found flawed stays protected from
// SaveCurrent() too.
void PlayerSettings::SetCurrent(const PlayerSettings& s, const std::string& path) {
    CurrentStorage() = s;
    CurrentPathStorage() = path;
}
const std::string& PlayerSettings::CurrentPath() { return CurrentPathStorage(); }
void PlayerSettings::SaveCurrent() {
    if (!CurrentPathStorage().empty()) CurrentStorage().Save(CurrentPathStorage());
}

}  // namespace sr
