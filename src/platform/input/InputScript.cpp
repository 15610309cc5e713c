/*
 * Plays a list of timed inputs, read from JSON, into an InputSystem. Parse turns each list item
 * into an entry through small readers that return an error text or an empty string; a bad item is
 * logged and left out while the rest are kept. Advance then takes the clock and frame number, and
 * passes each entry that has come due to Fire once. Taps and presses span two Advance calls, down
 * in one and up in the next, so Advance must go on being called until finished() is true.
 */
#include "platform/input/InputScript.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"

namespace sr {
namespace {

using json = nlohmann::json;

const char* const kControls[] = {"steer", "throttle", "brake", "gear"};

bool IsControl(const std::string& n) {
    for (const char* c : kControls)
        if (n == c) return true;
    return false;
}

bool ReadPoint(const json& j, Vector2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

// Script fingers stay clear of device ids and the mouse's.
constexpr int64_t kScriptFingerBase = -1000000;

}  // namespace

// Clearing started_ makes the next Advance take a new zero point for times and frames.
void InputScript::Clear() {
    entries_.clear();
    started_ = false;
    tapRelease_.clear();
    tapUps_.clear();
}

// Firing the last entry is not enough: if it was a tap, its key or finger is still down until the
// next Advance empties these lists.
bool InputScript::finished() const {
    for (auto& e : entries_)
        if (!e.fired) return false;
    return tapRelease_.empty() && tapUps_.empty();
}

namespace {

// Each step reads one part of an entry into `e`; "" or why the entry is skipped.
using Entry = InputScript::Entry;
using Action = InputScript::Action;

// Equal flags mean both keys are present or both are missing, so one comparison rejects the two
// cases.
std::string ReadWhen(const json& j, Entry& e) {
    bool hasTime = j.contains("time"), hasFrame = j.contains("frame");
    if (hasTime == hasFrame) return "needs exactly one of \"time\" and \"frame\"";
    if (hasTime) {
        if (!j["time"].is_number() || j["time"].get<double>() < 0)
            return "\"time\" must be a number of seconds, 0 or more";
        e.time = j["time"].get<double>();
        return {};
    }
    if (!j["frame"].is_number_integer() || j["frame"].get<long long>() < 0)
        return "\"frame\" must be a whole number, 0 or more";
    e.byFrame = true;
    e.frame = j["frame"].get<uint64_t>();
    return {};
}

// These are checked whatever the action is, so a malformed "value" rejects even a touch entry,
// which makes no use of it.
std::string ReadOptions(const json& j, Entry& e) {
    if (auto f = j.find("finger"); f != j.end()) {
        if (!f->is_number_integer()) return "\"finger\" must be a whole number";
        e.finger = f->get<int>();
    }
    if (auto v = j.find("value"); v != j.end()) {
        if (!v->is_number()) return "\"value\" must be a number";
        e.value = v->get<float>();
    }
    return {};
}

// The one action key of an entry, or null when there is none or more than one.
const char* FindAction(const json& j) {
    static const char* const kActions[] = {"press", "key",       "hold",      "release",
                                           "touch", "touchDown", "touchMove", "touchUp"};
    const char* action = nullptr;
    int count = 0;
    for (const char* a : kActions)
        if (j.contains(a)) {
            action = a;
            ++count;
        }
    // Two actions in one entry have no defined order, so they are refused like none at all.
    return count == 1 ? action : nullptr;
}

// press / key / hold / release: a button, key or driving control by name.
std::string ReadNamed(const std::string& a, const json& arg, Entry& e) {
    if (!arg.is_string() || arg.get<std::string>().empty())
        return fmt::format("\"{}\" needs a name", a);
    e.name = arg.get<std::string>();
    if (a == "press") {
        e.action = Action::Press;
        return {};
    }
    // Control names are tried before key names, and only for hold and release: "hold" with "steer"
    // sets a control, while "key" with "steer" goes to the key lookup.
    if ((a == "hold" || a == "release") && IsControl(e.name)) {
        e.action = a == "hold" ? Action::HoldControl : Action::ReleaseControl;
        return {};
    }
    auto k = EnumTableFor<KeyCode>().ValueOf(e.name);
    if (!k) return fmt::format("no key or driving control named \"{}\"", e.name);
    e.key = static_cast<KeyCode>(*k);
    e.action = a == "key" ? Action::KeyTap : a == "hold" ? Action::HoldKey : Action::ReleaseKey;
    return {};
}

// touch / touchDown / touchMove / touchUp: a point on the screen.
std::string ReadTouch(const std::string& a, const json& arg, Entry& e) {
    if (!ReadPoint(arg, e.point)) return fmt::format("\"{}\" needs a point [x, y]", a);
    e.action = a == "touch"       ? Action::Tap
               : a == "touchDown" ? Action::TouchDown
               : a == "touchMove" ? Action::TouchMove
                                  : Action::TouchUp;
    return {};
}

std::string ReadEntry(const json& j, Entry& e) {
    if (!j.is_object()) return "not an object";
    if (auto err = ReadWhen(j, e); !err.empty()) return err;
    if (auto err = ReadOptions(j, e); !err.empty()) return err;
    const char* action = FindAction(j);
    if (!action)
        return "needs exactly one action (press, key, hold, release, touch, touchDown, "
               "touchMove, touchUp)";
    const std::string a = action;
    const bool named = a == "press" || a == "key" || a == "hold" || a == "release";
    // Indexing a const json object requires the key to exist; FindAction has already established
    // that.
    return named ? ReadNamed(a, j[action], e) : ReadTouch(a, j[action], e);
}

// The entries' list: the document itself, or its "events"; null (and logged) when neither.
const json* FindEvents(const json& doc, const std::string& name) {
    const json* list = &doc;
    if (doc.is_object()) {
        auto it = doc.find("events");
        if (it == doc.end()) {
            Log::Error("Input script {}: no \"events\" list", name);
            return nullptr;
        }
        list = &*it;
    }
    if (!list->is_array()) {
        Log::Error("Input script {}: the events must be a list", name);
        return nullptr;
    }
    return list;
}

}  // namespace

int InputScript::Parse(const json& doc, const std::string& name) {
    Clear();
    name_ = name;
    const json* list = FindEvents(doc, name);
    if (!list) return 0;
    int index = -1;
    for (const json& j : *list) {
        Entry e;
        // Counts skipped items too, so logged numbers match positions in the list, from 0. If the
        // middle one of three is bad, the kept entries are 0 and 2 and Parse returns 2.
        e.index = ++index;
        if (auto why = ReadEntry(j, e); !why.empty()) {
            Log::Error("Input script {}: entry {} skipped: {}", name, index, why);
            continue;
        }
        entries_.push_back(std::move(e));
    }
    return static_cast<int>(entries_.size());
}

void InputScript::Advance(InputSystem& in, World* world, double now, uint64_t frame) {
    // Script time runs from the first Advance, not from Parse: with a first call at frame 100, an
    // entry for frame 5 fires at frame 105.
    if (!started_) {
        started_ = true;
        startTime_ = now;
        startFrame_ = frame;
    }
    // Taps of the last frame let go first.
    for (KeyCode k : tapRelease_) in.KeyUp(k);
    // Emptied before new entries fire, because Fire refills both lists with what the next call
    // must release.
    tapRelease_.clear();
    for (auto& [finger, p] : tapUps_) in.TouchUp(finger, p);
    tapUps_.clear();

    double elapsed = now - startTime_;
    uint64_t frames = frame - startFrame_;
    for (Entry& e : entries_) {
        if (e.fired) continue;
        // The small margin absorbs rounding in summed frame times: at 0.4999995 seconds an entry
        // for 0.5 already fires. Entries passed over by a long frame all fire in this call, in
        // list order rather than time order.
        bool due = e.byFrame ? frames >= e.frame : elapsed + 1e-6 >= e.time;
        if (!due) continue;
        // Set before firing, so a press that fails is logged once and not tried again.
        e.fired = true;
        Fire(e, in, world);
    }
}

void InputScript::Fire(const Entry& e, InputSystem& in, World* world) {
    switch (e.action) {
        case Action::Press: {
            const auto& locate = InputSystem::buttonLocator();
            Vector2 centre;
            std::string warning;
            // The world is tested first because the locator call dereferences it.
            std::string error = !world   ? "no world"
                                : locate ? locate(*world, e.name, centre, warning)
                                         : "no user interface";
            if (!error.empty()) {
                Log::Error("Input script {}: entry {}: cannot press \"{}\": {}", name_, e.index,
                           e.name, error);
                return;
            }
            // A covered element is pressed anyway: the finger lands on what covers it.
            if (!warning.empty())
                Log::Warning("Input script {}: entry {}: \"{}\" {}", name_, e.index, e.name,
                             warning);
            // Each tap takes a fresh id counting down from the base, so several taps in the same
            // frame stay separate fingers.
            int64_t f = kScriptFingerBase - nextFinger_++;
            in.TouchDown(f, centre);
            tapUps_.emplace_back(f, centre);
            return;
        }
        case Action::KeyTap:
            in.KeyDown(e.key);
            tapRelease_.push_back(e.key);
            return;
        case Action::HoldKey:
            in.KeyDown(e.key);
            return;
        case Action::ReleaseKey:
            in.KeyUp(e.key);
            return;
        case Action::HoldControl:
            in.SetControl(e.name, e.value);
            return;
        case Action::ReleaseControl:
            // Releasing a control means setting it to zero; the entry's own value is ignored.
            in.SetControl(e.name, 0.0f);
            return;
        case Action::Tap: {
            int64_t f = kScriptFingerBase - nextFinger_++;
            in.TouchDown(f, e.point);
            tapUps_.emplace_back(f, e.point);
            return;
        }
        case Action::TouchDown:
            // Held fingers count up from just above the base, away from the descending tap ids:
            // finger 0 is -999999 and finger 1 is -999998. Down, move and up must use the same
            // formula to reach the same finger.
            in.TouchDown(kScriptFingerBase + 1 + e.finger, e.point);
            return;
        case Action::TouchMove:
            in.TouchMove(kScriptFingerBase + 1 + e.finger, e.point);
            return;
        case Action::TouchUp:
            in.TouchUp(kScriptFingerBase + 1 + e.finger, e.point);
            return;
    }
}

}  // namespace sr
