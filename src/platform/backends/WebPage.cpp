#include "platform/backends/WebPage.h"

#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <variant>

#include "platform/backends/WebStorage.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/StateDump.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/net/UrlOpener.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/UiDump.h"

extern "C" {  // web/library.js
void sr_page_keep();
void sr_page_first_frame();
void sr_page_open_tab(const char* url);
void sr_page_offer_download(const char* file, const char* type);
}

namespace sr {

namespace {

std::function<bool()>& Frame() {
    static std::function<bool()> frame;
    return frame;
}

void OnFrame() {
    static bool first = true;
    if (first) {
        first = false;
        // When the page first showed a picture, for the page's own measurements.
        sr_page_first_frame();
    }
    bool more = Frame()();
    WebStorage::SaveIfAsked();
    if (!more) {
        emscripten_cancel_main_loop();
        Log::Info("The game has ended; the page shows its last frame");
    }
}

std::string& Answer() {
    static std::string answer;
    return answer;
}

}  // namespace

// What the page's checks ask the running game (the browser tests drive the page from
// outside, as a player would, and read back what it did).
extern "C" {

// The game's state as a run's dump has it: the open scene, the frames run, every saved
// value, the interface and the settings downloaded.
EMSCRIPTEN_KEEPALIVE const char* sr_page_state() {
    World* w = World::current();
    nlohmann::json j = w ? StateDump::Collect(*w) : nlohmann::json::object();
    j["scene"] = w ? w->activeScene().name() : "";
    j["frames"] = Time::frameCount();
    nlohmann::json prefs = nlohmann::json::object();
    for (auto& e : Prefs::Store().All()) std::visit([&](auto&& v) { prefs[e.key] = v; }, e.value);
    j["prefs"] = prefs;
    Answer() = j.dump();
    return Answer().c_str();
}

// Where a finger would press the element named (fractions of the canvas from its top
// left), or "" when it takes no press now.
EMSCRIPTEN_KEEPALIVE const char* sr_page_locate(const char* nameOrPath) {
    Answer().clear();
    World* w = World::current();
    Vector2 centre;
    std::string warning;
    if (!w || !ui::LocatePress(*w, nameOrPath, centre, warning).empty() || !warning.empty())
        return Answer().c_str();
    nlohmann::json j = {centre.x / static_cast<float>(Screen::width()),
                        1.0f - centre.y / static_cast<float>(Screen::height())};
    Answer() = j.dump();
    return Answer().c_str();
}

}  // extern "C"

void WebPage::RunLoop(std::function<bool()> frame) {
    Frame() = std::move(frame);
    // At the display's own rate; the game measures each frame's time itself.
    emscripten_set_main_loop(OnFrame, 0, 1);
    __builtin_unreachable();
}

bool WebPage::OpenInNewTab(const std::string& url) {
    sr_page_open_tab(url.c_str());
    return true;  // with noopener the browser never says whether the tab opened
}

void WebPage::OfferDownload(const std::string& file) {
    sr_page_offer_download(file.c_str(), "image/png");
}

void WebPage::Install() {
    sr_page_keep();
    UrlOpener::SetSystemOpener(&WebPage::OpenInNewTab);
}

}  // namespace sr
