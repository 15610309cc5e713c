#include "app/Host.h"

#include <fstream>
#include <iostream>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/PrefStore.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/StateDump.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"

namespace sr {

namespace {

constexpr double kDefaultHeadlessSeconds = 10.0;

nlohmann::json PrefsJson(PrefStore& store) {
    nlohmann::json p = nlohmann::json::object();
    for (auto& e : store.All()) std::visit([&](auto&& v) { p[e.key] = v; }, e.value);
    return p;
}

void ReadSettings(const std::string& dataDir) {
    std::ifstream in(dataDir + "/settings.json");
    if (!in) {
        Log::Warning("No settings file in {}; using defaults", dataDir);
        return;
    }
    auto s = nlohmann::json::parse(in, nullptr, false, true);
    if (!s.is_object()) {
        Log::Warning("{}/settings.json is not a JSON object; using defaults", dataDir);
        return;
    }
    if (s.contains("applicationIdentifier") && s["applicationIdentifier"].is_string())
        Application::setIdentifier(s["applicationIdentifier"].get<std::string>());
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
    LogLevel level = LogLevel::Info;
    Log::ParseLevel(o.logLevel, level);
    Log::SetConsoleLevel(level);
    if (o.seed) Random::InitState(*o.seed);

    if (!o.headless) {
        // The window comes with the renderer; until then a plain run plays headless.
        Log::Warning("No window support in this build: running headless");
    }
    Application::setHeadless(true);
    Screen::SetSize(o.width, o.height);

    std::unique_ptr<PrefStore> store =
        PrefStore::Open(o.prefsFile.empty() ? PrefStore::DefaultPath() : o.prefsFile);
    Prefs::SetStore(store.get());
    for (auto& a : o.setPrefs) {
        if (auto* i = std::get_if<int>(&a.value))
            store->SetInt(a.key, *i);
        else if (auto* f = std::get_if<float>(&a.value))
            store->SetFloat(a.key, *f);
        else
            store->SetString(a.key, std::get<std::string>(a.value));
    }

    WorldOptions wo;
    wo.dataDir = o.dataDir;
    int code = 0;
    long frames = 0;
    {
        World world(wo);
        World::setCurrent(&world);
        ReadSettings(world.dataDir());
        std::string scene = o.scene.empty() ? world.sceneManager().SceneNameAt(0) : o.scene;
        std::string err = scene.empty() ? "the build lists no scenes (data/build.json)"
                                        : world.sceneManager().LoadSceneNow(scene);
        if (!err.empty()) {
            std::cerr << "schoolrun: cannot load scene \"" << scene << "\": " << err << "\n";
            code = 1;
        } else {
            // A script that cannot be read is logged and the run goes on without it.
            if (!o.scriptFile.empty()) world.system<InputSystem>().LoadScript(o.scriptFile);
            double limitSeconds = o.seconds.value_or(o.frames ? 0.0 : kDefaultHeadlessSeconds);
            auto done = [&] {
                if (Application::quitRequested()) return true;
                if (o.frames) return frames >= *o.frames;
                return Time::unscaledTimeAsDouble() + 1e-9 >= limitSeconds;
            };
            while (!done()) {
                world.Step(static_cast<float>(o.dt));
                ++frames;
            }
            world.NotifyApplicationQuit();
        }
        if (!o.dumpFile.empty()) {
            std::string text = BuildDump(world, frames).dump(2);
            if (o.dumpFile == "-") {
                std::cout << text << std::endl;
            } else {
                std::ofstream out(o.dumpFile);
                out << text << "\n";
                if (!out) {
                    std::cerr << "schoolrun: cannot write the dump to " << o.dumpFile << "\n";
                    code = code ? code : 1;
                }
            }
        }
        World::setCurrent(nullptr);
    }
    Prefs::SetStore(nullptr);
    return code;
}

}  // namespace sr
