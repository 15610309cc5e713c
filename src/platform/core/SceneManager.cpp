#include "platform/core/SceneManager.h"

#include <filesystem>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>
#include <utility>

#include "platform/core/DataFile.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"

namespace sr {

using nlohmann::json;

namespace {
// The name becomes part of a file path, so separators and ".." are refused to keep it inside the
// scenes folder. The test is plain text: "a..b" is refused too.
bool ValidSceneName(const std::string& n) {
    return !n.empty() && n.find('/') == std::string::npos && n.find('\\') == std::string::npos &&
           n.find("..") == std::string::npos;
}

// Reads and parses a scene file; progress runs 0 to 0.9 across reading and parsing.
std::shared_ptr<json> ReadSceneFile(const std::string& path, std::atomic<float>* progress,
                                    std::string& error) {
    std::string text;
    if (!DataFile::ReadText(path, DataFile::kMaxSceneBytes, text, error)) return nullptr;
    // A null progress means nobody watches this read, as for LoadSceneNow and Prefetch.
    if (progress) progress->store(0.45f);
    auto doc = std::make_shared<json>();
    if (!DataFile::ParseJson(text, path, *doc, error)) return nullptr;
    if (progress) progress->store(0.8f);
    return doc;
}
}  // namespace

// A finished operation reports 1 whether it succeeded or failed, so callers need failed() to tell
// the two apart.
float AsyncOperation::progress() const { return done_ ? 1.0f : shared_->progress.load(); }

SceneManager::SceneManager(World& w) : world_(w) {
    std::ifstream in(w.dataDir() + "/build.json");
    if (!in) return;
    // Parsed without exceptions and with comments allowed: malformed text gives a discarded value,
    // which fails the is_object test below and is logged. A missing file is no error and leaves
    // the build list empty.
    json b = json::parse(in, nullptr, false, true);
    if (!b.is_object() || !b.contains("scenes") || !b["scenes"].is_array()) {
        Log::Error("{}/build.json: expected {{\"scenes\": [names]}}", w.dataDir());
        return;
    }
    // An entry that is not a string keeps its place as "", so later scenes keep their index: ["A",
    // 5, "B"] still has B at 2. Loading index 1 then fails like an index out of range.
    for (auto& s : b["scenes"]) build_.push_back(s.is_string() ? s.get<std::string>() : "");
}

SceneManager::~SceneManager() = default;

std::string SceneManager::SceneNameAt(int i) const {
    return i >= 0 && i < static_cast<int>(build_.size()) ? build_[static_cast<size_t>(i)] : "";
}

bool SceneManager::MoveInBuild(const std::string& name, int index) {
    const int from = BuildIndexOf(name);
    if (from < 0 || index < 0 || index >= static_cast<int>(build_.size())) return false;
    // A swap, not an insertion: moving C to 0 in [A, B, C] gives [C, B, A].
    std::swap(build_[static_cast<size_t>(from)], build_[static_cast<size_t>(index)]);
    return true;
}

// The first match wins when a name is listed twice. A scene outside the build gives -1 and can
// still be loaded by name, with -1 as its build index.
int SceneManager::BuildIndexOf(const std::string& name) const {
    for (size_t i = 0; i < build_.size(); ++i)
        if (build_[i] == name) return static_cast<int>(i);
    return -1;
}

std::string SceneManager::ScenePath(const std::string& name) const {
    return world_.dataDir() + "/scenes/" + name + ".json";
}

bool SceneManager::SceneExists(const std::string& name) const {
    // The error_code overload turns a file system error into "does not exist" instead of an
    // exception.
    std::error_code ec;
    return ValidSceneName(name) && std::filesystem::is_regular_file(ScenePath(name), ec);
}

Scene* SceneManager::GetActiveScene() const { return &world_.activeScene(); }

bool SceneManager::LoadScene(const std::string& name) {
    if (!SceneExists(name)) {
        Log::Error("Scene '{}' couldn't be loaded because it does not exist", name);
        return false;
    }
    // One slot only: a second request before ProcessPending replaces the first.
    pendingSingle_ = name;
    return true;
}

bool SceneManager::LoadScene(int buildIndex) {
    std::string n = SceneNameAt(buildIndex);
    if (n.empty()) {
        Log::Error("Scene with build index {} couldn't be loaded: the build has {} scenes",
                   buildIndex, build_.size());
        return false;
    }
    return LoadScene(n);
}

// The job fills doc and error and then fulfils the promise, so neither may be read before ready
// has been waited for. The name is set before the job starts.
struct SceneManager::Prefetched {
    std::string name;
    std::shared_ptr<json> doc;
    std::string error;
    std::shared_future<void> ready;
};

void SceneManager::Prefetch(const std::string& name) {
    if (!SceneExists(name)) return;  // the load says why
    auto p = std::make_shared<Prefetched>();
    p->name = name;
    // The promise is held by pointer because std::function needs a copyable callable and a promise
    // can only be moved.
    auto done = std::make_shared<std::promise<void>>();
    p->ready = done->get_future().share();
    auto parse = [p, done, path = ScenePath(name)] {
        p->doc = ReadSceneFile(path, nullptr, p->error);
        done->set_value();
    };
    // Replaces any earlier prefetch. That one's job owns its own Prefetched and can still finish,
    // with nobody reading the result.
    prefetched_ = p;
    if (parseRunner_)
        parseRunner_(std::move(parse));
    else
        std::thread(std::move(parse)).detach();
}

std::string SceneManager::LoadSceneNow(const std::string& name) {
    if (!SceneExists(name)) return "no scene \"" + name + "\" (" + ScenePath(name) + ")";
    std::string err;
    std::shared_ptr<json> doc;
    // The prefetch is taken out whatever its name, so it serves one load at most: loading another
    // scene drops it, and loading the same scene again reads the file afresh.
    if (auto p = std::exchange(prefetched_, nullptr); p && p->name == name) {
        p->ready.wait();
        doc = std::move(p->doc);
        err = p->error;
    } else {
        doc = ReadSceneFile(ScenePath(name), nullptr, err);
    }
    if (!doc) return err;
    return Activate(std::move(doc), name, BuildIndexOf(name), ScenePath(name));
}

std::string SceneManager::LoadSceneFromJson(const json& doc, const std::string& name,
                                            const std::string& file) {
    return Activate(std::make_shared<const json>(doc), name, BuildIndexOf(name), file);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->name_ = name;
    if (!SceneExists(name)) {
        Log::Error("Scene '{}' couldn't be loaded because it does not exist", name);
        op->failed_ = true;
        op->done_ = true;
        return op;
    }
    op->path_ = ScenePath(name);
    op->buildIndex_ = BuildIndexOf(name);
    // The job holds the shared part and a copy of the path, not the operation or the manager, so
    // it may outlive both.
    auto shared = op->shared_;
    std::string path = op->path_;
    auto parse = [shared, path] {
        std::string err;
        auto doc = ReadSceneFile(path, &shared->progress, err);
        shared->error = err;
        shared->doc = doc;
        // Must follow the writes of error and doc: this release pairs with the acquire in
        // ProcessPending, which reads both without a lock once it sees the flag.
        shared->parsed.store(true, std::memory_order_release);
        // 0.9 means only the activation is left, so it is reported last.
        shared->progress.store(0.9f);
    };
    if (parseRunner_)
        parseRunner_(std::move(parse));
    else
        std::thread(std::move(parse)).detach();
    async_.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    std::string n = SceneNameAt(buildIndex);
    if (n.empty()) {
        Log::Error("Scene with build index {} couldn't be loaded", buildIndex);
        auto op = std::make_shared<AsyncOperation>();
        op->failed_ = op->done_ = true;
        return op;
    }
    return LoadSceneAsync(n);
}

void SceneManager::ProcessPending() {
    // Walked by index because Activate raises sceneLoaded, and a listener may start another load
    // and grow async_. An operation still parsing, or held back by allowSceneActivation, stays
    // queued for a later call.
    for (size_t i = 0; i < async_.size(); ++i) {
        auto op = async_[i];
        if (!op->shared_->parsed.load(std::memory_order_acquire) || !op->allowSceneActivation)
            continue;
        async_.erase(async_.begin() + static_cast<long>(i));
        // At index 0 this wraps around, and the loop's ++i brings it back to 0; unsigned
        // arithmetic makes that well defined.
        --i;
        std::string err = op->shared_->error;
        if (err.empty() && op->shared_->doc)
            err = Activate(std::move(op->shared_->doc), op->name_, op->buildIndex_, op->path_);
        if (!err.empty()) {
            Log::Error("Loading scene '{}' failed: {}", op->name_, err);
            op->failed_ = true;
        }
        op->done_ = true;
    }
    // Runs after the background loads, so when both are ready in one frame the single-mode scene
    // is the one that remains.
    if (pendingSingle_) {
        std::string name = *pendingSingle_;
        // Cleared before loading, so a LoadScene made by a sceneLoaded listener survives for the
        // next call.
        pendingSingle_.reset();
        if (auto err = LoadSceneNow(name); !err.empty())
            Log::Error("Loading scene '{}' failed: {}", name, err);
    }
}

std::string SceneManager::Activate(std::shared_ptr<const json> doc, const std::string& name,
                                   int buildIndex, const std::string& path) {
    Scene* fresh = world_.CreateScene(name, buildIndex, path);
    std::vector<GameObject*> created;
    std::string err = SceneLoader::BuildScene(world_, *fresh, std::move(doc), path, created);
    Scene* old = &world_.activeScene();
    if (!err.empty()) {
        // The half-built scene goes and the other scenes have not been touched, so a failed load
        // leaves the game where it was.
        world_.UnloadScene(*fresh);
        world_.SetActiveScene(old);
        return err;
    }
    // Single mode: every other scene but the persistent one goes.
    std::vector<Scene*> others;
    // Collected first, so that no scene is unloaded while the world's own list is being walked.
    for (Scene* s : world_.loadedScenes())
        if (s != fresh && s != &world_.persistentScene()) others.push_back(s);
    world_.SetActiveScene(fresh);
    for (Scene* s : others) world_.UnloadScene(*s);
    // Set again so that the new scene is the active one when its objects wake, whatever the
    // unloading did to the active scene.
    world_.SetActiveScene(fresh);
    world_.ActivateBuiltTree(created);
    Log::Info("Scene loaded: {}", name);
    sceneLoaded(*fresh);
    return {};
}

}  // namespace sr
