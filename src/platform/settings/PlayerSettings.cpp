#include "platform/settings/PlayerSettings.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>

#include "platform/core/DataFile.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"

namespace sr {

namespace {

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

// The window's last place: four whole numbers and a flag. Anything else costs the place
// (the window opens at its default) with one warning.
bool ReadWindow(const nlohmann::json& w, std::optional<WindowPlace>& out, const std::string& path) {
    auto num = [&](const char* k) {
        return w.contains(k) && w[k].is_number_integer() && w[k].get<int64_t>() >= -(1 << 20) &&
               w[k].get<int64_t>() <= (1 << 20);
    };
    if (!w.is_object() || !num("x") || !num("y") || !num("width") || !num("height")) {
        Log::Warning(
            "Settings {}: \"window\" should hold whole numbers x, y, width and height; "
            "using the default window",
            path);
        return false;
    }
    WindowPlace p;
    p.x = w["x"].get<int>();
    p.y = w["y"].get<int>();
    p.width = w["width"].get<int>();
    p.height = w["height"].get<int>();
    bool clean = true;
    if (w.contains("fullScreen")) {
        if (w["fullScreen"].is_boolean()) {
            p.fullScreen = w["fullScreen"].get<bool>();
        } else {
            Log::Warning("Settings {}: \"window.fullScreen\" should be true or false; using false",
                         path);
            clean = false;
        }
    }
    // A size no screen has is a stale or edited place: the default window instead.
    if (p.width >= 64 && p.height >= 64 && p.width <= 16384 && p.height <= 16384) out = p;
    return clean;
}

}  // namespace

SR_STATIC_RESET(CurrentStorage() = PlayerSettings(); CurrentPathStorage().clear())

PlayerSettings::PlayerSettings() {
    // Two hands' worth of defaults on keys a keyboard matrix keeps apart: arrows for
    // the right hand, WASD for the left, Space and R under the thumbs and fingers.
    keys_[DriveAction::Left] = {KeyCode::LeftArrow, KeyCode::A};
    keys_[DriveAction::Right] = {KeyCode::RightArrow, KeyCode::D};
    keys_[DriveAction::Throttle] = {KeyCode::UpArrow, KeyCode::W};
    keys_[DriveAction::Brake] = {KeyCode::DownArrow, KeyCode::S};
    keys_[DriveAction::Handbrake] = {KeyCode::Space};
    keys_[DriveAction::Gear] = {KeyCode::R};
}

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

PlayerSettings PlayerSettings::Load(const std::string& path) {
    PlayerSettings s;
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
        s.controlsChosen = false;
        s.Save(path);
        return s;
    }
    // Checked before it is opened: a folder, a FIFO or a device in its place would
    // block the start or stream without end.
    std::string text, why;
    nlohmann::json doc;
    if (DataFile::ReadText(path, kMaxFileBytes, text, why)) {
        // Parsed as it is (the size cap bounds it, and nothing here recurses into it): a
        // field nested deeper than a setting reads as the wrong kind, with its own
        // warning, and the rest of the file still counts.
        doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false,
                                    /*ignore_comments=*/true);
        if (doc.is_discarded() || !doc.is_object()) why = "not a JSON object";
    }
    if (!why.empty()) {
        // `why` may name the path already.
        if (why.rfind(path + " is ", 0) == 0) why = why.substr(path.size() + 4);
        Log::Warning("Settings {}: {}; using the default settings", path, why);
        s.writable_ = false;
        return s;
    }
    bool clean = true;
    clean &= ReadChoice(doc, "onScreenControls", {"wheel", "arrows"}, s.onScreenControls, path);
    clean &= ReadChoice(doc, "shadows", {"Auto", "None", "Hard", "Soft"}, s.shadows, path);
    clean &= ReadChoice(doc, "drawDistance", {"Near", "Middle", "Far"}, s.drawDistance, path);
    // A file from before the choice was asked for, or the first run's defaults, asks once.
    s.controlsChosen = false;
    if (doc.contains("controlsChosen")) {
        if (doc["controlsChosen"].is_boolean()) {
            s.controlsChosen = doc["controlsChosen"].get<bool>();
        } else {
            // Such a file is not written back (below), so asking would come every run.
            Log::Warning("Settings {}: \"controlsChosen\" should be true or false; using true",
                         path);
            clean = false;
        }
    }
    clean &= ReadFloat(doc, "steeringSensitivity", kMinSensitivity, kMaxSensitivity,
                       s.steeringSensitivity, path);
    clean &= ReadFloat(doc, "uiScale", kMinUiScale, kMaxUiScale, s.uiScale, path);
    if (doc.contains("keys") && !doc["keys"].is_object()) {
        Log::Warning(
            "Settings {}: \"keys\" should be an object of actions and key names; keeping the "
            "default keys",
            path);
        clean = false;
    } else if (doc.contains("keys")) {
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
    if (doc.contains("window")) clean &= ReadWindow(doc["window"], s.window, path);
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
        std::ofstream out(tmp, std::ios::trunc);
        out << doc.dump(2) << "\n";
        if (!out.flush()) {
            Log::Warning("Settings {}: cannot be written; your choices last for this run only",
                         path);
            fs::remove(tmp, ec);
            return false;
        }
    }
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
void PlayerSettings::SetCurrent(const PlayerSettings& s, const std::string& path) {
    CurrentStorage() = s;
    CurrentPathStorage() = path;
}
const std::string& PlayerSettings::CurrentPath() { return CurrentPathStorage(); }
void PlayerSettings::SaveCurrent() {
    if (!CurrentPathStorage().empty()) CurrentStorage().Save(CurrentPathStorage());
}

}  // namespace sr
