#include "app/Host.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/Autopilot.h"
#include "app/GameFolders.h"
#include "app/MenuAutopilot.h"
#include "app/Registration.h"
#include "kit/KitSettings.h"
#include "pages/CoinsNotice.h"
#include "platform/backends/Backends.h"
#ifdef __EMSCRIPTEN__
#include "platform/backends/WebPage.h"
#endif
#include "platform/backends/RenderHost.h"
#include "platform/backends/SdlInput.h"
#include "platform/core/Application.h"
#include "platform/core/GameSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/StateDump.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Reachability.h"
#include "platform/net/UrlOpener.h"
#include "platform/prefs/PrefStore.h"
#include "platform/services/ServiceKnobs.h"
#include "platform/settings/PlayerSettings.h"
#include "platform/ui/SaveNotice.h"
#include "shared/AudioManager.h"
#include "shared/FrontEnd.h"

namespace sr {

namespace {

constexpr double kDefaultHeadlessSeconds = 10.0;
// A long hitch (a breakpoint, a dragged window) must not become one giant step.
constexpr float kMaxWindowedDt = 0.1f;

nlohmann::json PrefsJson(PrefStore& store) {
    nlohmann::json p = nlohmann::json::object();
    for (auto& e : store.All()) std::visit([&](auto&& v) { p[e.key] = v; }, e.value);
    return p;
}

// Returns the front end named by the settings ("" when they name none).
std::string ApplySettings(const GameSettings& settings) {
    if (!settings.found()) Log::Warning("No settings file {}; using defaults", settings.origin());
    if (!settings.applicationIdentifier().empty())
        Application::setIdentifier(settings.applicationIdentifier());
    if (const auto& kit = settings.section("kit"); !kit.is_null())
        if (std::string e = KitSettings::Apply(kit); !e.empty()) Log::Warning("{}", e);
    if (const auto& knobs = settings.section("services"); !knobs.is_null())
        if (std::string e = ServiceKnobs::Apply(knobs); !e.empty()) Log::Warning("{}", e);
    if (const auto& r = settings.section("reachability"); !r.is_null()) {
        ReachabilityMode mode;
        if (r.is_string() && Reachability::ParseMode(r.get<std::string>(), mode))
            Reachability::SetMode(mode);
        else
            Log::Warning("settings.json: \"reachability\" is auto, on or off; using auto");
    }
    const auto& front = settings.section("frontEnd");
    return front.is_string() ? front.get<std::string>() : std::string();
}

// The flag wins over the setting; a setting the game does not know is logged and the
// page-list menu shown. The chosen front end becomes build index 1, the scene the first
// scene opens.
void ChooseFrontEnd(World& world, const std::string& setting, const std::string& flag) {
    FrontEndKind kind = FrontEndKind::PageList;
    const std::string& wanted = flag.empty() ? setting : flag;
    if (auto k = FrontEnd::Parse(wanted))
        kind = *k;
    else if (!wanted.empty())
        Log::Warning(
            "settings.json: frontEnd \"{}\" is neither \"page-list\" nor "
            "\"state-driven\"; showing the page-list menu",
            wanted);
    FrontEnd::set(kind);
    const std::string scene = FrontEnd::HomeScene(kind);
    if (!world.sceneManager().MoveInBuild(scene, 1))
        Log::Warning("The build does not list the menu scene \"{}\"", scene);
}

// The command line wins over the settings file.
void ApplyKitOptions(const HostOptions& o) {
    if (!o.configUrl.empty()) KitSettings::Get().configBaseUrl = o.configUrl;
    if (o.offline) Reachability::SetMode(ReachabilityMode::Off);
    for (const std::string& k : o.serviceKnobs) ServiceKnobs::Set(k);
    // Web pages go to the desktop's browser only when a player sits at the window.
    UrlOpener::SetSystemOpenerEnabled(!o.headless);
}

void ApplyPrefs(PrefStore& store, const std::vector<PrefAssignment>& prefs) {
    for (auto& a : prefs) {
        if (auto* i = std::get_if<int>(&a.value))
            store.SetInt(a.key, *i);
        else if (auto* f = std::get_if<float>(&a.value))
            store.SetFloat(a.key, *f);
        else
            store.SetString(a.key, std::get<std::string>(a.value));
    }
}

bool WriteDump(World& world, long frames, const std::string& file) {
    std::string text = BuildDump(world, frames).dump(2);
    if (file == "-") {
        std::cout << text << std::endl;
        return true;
    }
    std::ofstream out(file);
    out << text << "\n";
    if (!out) std::cerr << "schoolrun: cannot write the dump to " << file << "\n";
    return static_cast<bool>(out);
}

// Steps the world a frame at a time until the run's end: the frame or time limit, a
// quit request, or the window closing. Kept apart from the loop that drives it, since a
// browser gives the page a frame at a time rather than a loop of its own.
class FrameLoop {
  public:
    FrameLoop(World& world, const HostOptions& o, RenderHost* window)
        : world_(world), o_(o), window_(window) {
        // A screenshot run without other limits ends with its picture.
        stopAtShot_ = window && !o.screenshotFile.empty() && !o.frames && !o.seconds;
        limitSeconds_ = o.seconds.value_or(o.frames || window ? 0.0 : kDefaultHeadlessSeconds);
    }

    // Runs one frame; false once the run has ended (nothing was run then).
    bool Step() {
        if (Done()) return false;
        float dt = static_cast<float>(o_.dt);
        if (window_) {
            if (!window_->PumpEvents()) return false;
            auto now = std::chrono::steady_clock::now();
            dt = std::min(kMaxWindowedDt, std::chrono::duration<float>(now - last_).count());
            last_ = now;
        }
        world_.Step(dt);
        ++frames_;
        if (window_) {
            if (!o_.screenshotFile.empty() && frames_ == o_.screenshotFrame) {
                if (!window_->SaveScreenshot(o_.screenshotFile)) {
                    Log::Error("Could not write the screenshot {}", o_.screenshotFile);
                    shotFailed_ = true;
                }
                if (stopAtShot_) return false;
            }
            window_->Present();
        }
        return true;
    }

    long frames() const { return frames_; }
    // Whether the --screenshot could not be written.
    bool shotFailed() const { return shotFailed_; }

  private:
    bool Done() const {
        if (Application::quitRequested()) return true;
        if (o_.frames) return frames_ >= *o_.frames;
        if (limitSeconds_ > 0.0) return Time::unscaledTimeAsDouble() + 1e-9 >= limitSeconds_;
        return false;
    }

    World& world_;
    HostOptions o_;
    RenderHost* window_;
    bool stopAtShot_ = false;
    double limitSeconds_ = 0.0;
    long frames_ = 0;
    bool shotFailed_ = false;
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

// Returns the number of frames run.
long RunFrames(World& world, const HostOptions& o, RenderHost* window, bool& shotFailed) {
#ifdef __EMSCRIPTEN__
    // A page must hand each frame back to the browser; this never returns. Headless
    // runs (under Node) keep the plain loop below: they have no page to draw.
    if (window) {
        auto loop = std::make_shared<FrameLoop>(world, o, window);
        WebPage::RunLoop([loop] { return loop->Step(); });
    }
#endif
    FrameLoop loop(world, o, window);
    while (loop.Step()) {
    }
    shotFailed = loop.shotFailed();
    return loop.frames();
}

// The command line wins; else the window opens as the player left it last time.
WindowOptions WindowFor(const HostOptions& o, const PlayerSettings& settings) {
    WindowOptions w;
    w.width = o.width;
    w.height = o.height;
    w.fullScreen = o.fullscreen;
    if (const auto& last = settings.window) {
        if (!o.sizeGiven) {
            w.width = last->width;
            w.height = last->height;
            w.place = last;
        }
        if (!o.fullscreen && !o.windowed) w.fullScreen = last->fullScreen;
    }
    return w;
}

}  // namespace

nlohmann::json BuildDump(World& world, long frames) {
    nlohmann::json d = StateDump::Collect(world);
    d["scene"] = world.activeScene().name();
    d["frames"] = frames;
    d["time"] = Time::time();
    d["prefs"] = PrefsJson(Prefs::Store());
    d["log"] = Log::Tail(200);
    return d;
}

int RunHost(const HostOptions& o) {
    RegisterGame();
    RegisterBackends();
    LogLevel level = LogLevel::Warning;
    Log::ParseLevel(o.logLevel, level);
    Log::SetConsoleLevel(level);
    if (std::string logFile = Log::DefaultFilePath(); !logFile.empty())
        Log::OpenFile(logFile, std::min(level, LogLevel::Info));
    if (o.seed) Random::InitState(*o.seed);
    Application::setHeadless(o.headless);
    Screen::SetSize(o.width, o.height);
    Screen::setFullScreen(o.fullscreen);
    // A screenshot asks for its --size, so it keeps the window too; a headless run has
    // no screen to switch.
    Screen::setModeChosen(o.fullscreen || o.windowed || o.headless || !o.screenshotFile.empty());
    // Headless runs play the same for everyone: the player's own file is for the window.
    std::string settingsPath = o.headless ? "" : GameFolders::SettingsFile();
    PlayerSettings::SetCurrent(
        settingsPath.empty() ? PlayerSettings() : PlayerSettings::Load(settingsPath), settingsPath);

    std::unique_ptr<PrefStore> store =
        PrefStore::Open(o.prefsFile.empty() ? PrefStore::DefaultPath() : o.prefsFile);
    Prefs::SetStore(store.get());
    ApplyPrefs(*store, o.setPrefs);
    // The sound as the player left it, in every front end and every level.
    AudioManager::RestoreStoredSound();

    WorldOptions wo;
    wo.dataDir = GameFolders::Data(o.dataDir);
    int code = 0;
    long frames = 0;
    {
        // The world is left standing when the run ends: everything it must keep is in
        // the store and the log by then, and taking apart every object, body and
        // template of a level only makes the player wait for the process to go.
        static World* leftStanding = nullptr;
        leftStanding = new World(wo);
        World& world = *leftStanding;
        World::setCurrent(&world);
        ChooseFrontEnd(world, ApplySettings(world.settings()), o.frontEnd);
        // A headless run's clock is the frame count, not the wall: a scene read on a
        // thread of its own would come in after as many frames as the machine's load
        // allows, so the same run could play differently (or time out on the loading
        // page) from one machine to the next. It is read at once instead.
        // A page has one thread, so there too.
#ifdef __EMSCRIPTEN__
        world.sceneManager().SetParseRunner(SceneManager::RunInline);
#else
        if (o.headless) world.sceneManager().SetParseRunner(SceneManager::RunInline);
#endif
        // For the same reason a headless frame that starts a download waits for it (the
        // transfer keeps its own real-time limits): a run with a configuration server
        // then takes the path a window run takes, and takes it the same way every time.
        if (o.headless) HttpClient::SetRunner(HttpClient::RunInline);
        ApplyKitOptions(o);
        world.system<SaveNotice>();
        world.system<CoinsNotice>();
        std::unique_ptr<RenderHost> window;
        std::unique_ptr<SdlInput> sdlInput;
        const std::string scene = o.scene.empty() ? world.sceneManager().SceneNameAt(0) : o.scene;
        if (!o.headless) {
            // Read while the window opens, which is mostly the driver loading.
            world.sceneManager().Prefetch(scene);
            window = std::make_unique<RenderHost>();
            WindowOptions wopt = WindowFor(o, PlayerSettings::Current());
            // The window and renderer have said why, in one line.
            if (!window->StartWindowed(world, wopt)) {
                World::setCurrent(nullptr);
                Prefs::SetStore(nullptr);
                Log::CloseFile();
                return 1;
            }
            sdlInput = std::make_unique<SdlInput>(world.system<InputSystem>());
            sdlInput->Start();
            window->SetEventCallback([&in = *sdlInput](const SDL_Event& e) { in.Handle(e); });
        }
        std::string err = scene.empty() ? "the build lists no scenes (data/build.json)"
                                        : world.sceneManager().LoadSceneNow(scene);
        if (!err.empty()) {
            std::cerr << "schoolrun: cannot load scene \"" << scene << "\": " << err << "\n";
            code = 1;
        } else {
            // A run asked to follow a script it cannot read would test nothing; the
            // loader has said why on the log.
            if (!o.scriptFile.empty() && !world.system<InputSystem>().LoadScript(o.scriptFile)) {
                code = 2;
            } else {
                // From the first scene the autopilot plays the menus too, level after
                // level; a headless run opened on a level has nothing left to show once
                // that level is decided.
                if (o.autopilot) world.system<Autopilot>().setTakeExtraTime(o.autopilotExtraTime);
                if (o.autopilot && o.scene.empty()) {
                    world.system<Autopilot>();  // joins before the menu autopilot asks for it
                    auto& menus = world.system<MenuAutopilot>();
                    menus.setLevelLimit(o.autopilotLevels);
                    menus.setQuitWhenDone(o.headless);
                } else if (o.autopilot) {
                    world.system<Autopilot>().setQuitWhenDone(o.headless);
                }
                bool shotFailed = false;
                RenderHost* shown = window.get();
#ifdef __EMSCRIPTEN__
                // A page's frames run after this stack is gone (the browser unwinds it
                // as it takes the loop over, running its destructors): what the frames
                // use must outlive it.
                if (shown) {
                    (void)window.release();
                    (void)sdlInput.release();
                    (void)store.release();
                }
#endif
                frames = RunFrames(world, o, shown, shotFailed);
                world.NotifyApplicationQuit();
                // A screenshot run that wrote no picture has failed, whatever else it did.
                if (shotFailed) code = 1;
            }
        }
        if (!o.dumpFile.empty() && !WriteDump(world, frames, o.dumpFile)) code = code ? code : 1;
        if (window) {
            // The last frame drawn is shown too (each is swapped as the next starts).
            window->ShowPending();
            // The next run opens where this one was left.
            PlayerSettings kept = PlayerSettings::Current();
            kept.window = window->window().place();
            kept.Save(settingsPath);
            // Like the world, the window is left to the end of the process: taking the
            // GL context and the rasterizer's threads apart is about 10 ms the player
            // would wait for, and the system closes both when the process goes.
            static RenderHost* leftOpen = nullptr;
            leftOpen = window.release();
            (void)leftOpen;
        }
        World::setCurrent(nullptr);
    }
    // Transfers still running (a slow server) end here, before the store goes.
    HttpClient::Shutdown();
    store->Flush();  // a last offer of whatever the file refused during the run
    Prefs::SetStore(nullptr);
    store.reset();
    Log::CloseFile();
    return code;
}

}  // namespace sr
