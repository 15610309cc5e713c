#pragma once
// Loading scenes by name or build index (data/build.json): in single mode at the end of
// the frame, or in the background (the file is read and parsed off the main thread,
// progress 0 to 0.9, then activation on the main thread). Where the reading and parsing
// run is injectable: tests run them at once, so no test waits for a thread.
#include <atomic>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace sr {

class Scene;
class World;

class AsyncOperation {
  public:
    float progress() const;
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    // Set when the load failed; the old scene stays.
    bool failed() const { return failed_; }

  private:
    friend class SceneManager;
    struct Shared {
        std::atomic<float> progress{0.0f};
        std::atomic<bool> parsed{false};
        std::shared_ptr<nlohmann::json> doc;
        std::string error;
    };
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    std::string name_;
    std::string path_;
    int buildIndex_ = -1;
    bool done_ = false;
    bool failed_ = false;
};

class SceneManager {
  public:
    explicit SceneManager(World& w);
    ~SceneManager();

    // Schedules a single-mode load at the end of the frame. False (one logged error,
    // nothing changes) when no such scene exists.
    bool LoadScene(const std::string& name);
    bool LoadScene(int buildIndex);
    // Loads now; for the host's first scene and for tests. Returns the error or "".
    std::string LoadSceneNow(const std::string& name);
    // Starts reading and parsing a scene's file where background loads parse, for a
    // LoadSceneNow of the same scene later, which then waits for it rather than reading
    // the file itself: the host's first scene is parsed while the window opens.
    void Prefetch(const std::string& name);
    // Builds a scene from a JSON document (tests, tools); the file name is for errors.
    std::string LoadSceneFromJson(const nlohmann::json& doc, const std::string& name,
                                  const std::string& file = "<memory>");
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    Scene* GetActiveScene() const;
    int sceneCountInBuildSettings() const { return static_cast<int>(build_.size()); }
    std::string SceneNameAt(int buildIndex) const;
    int BuildIndexOf(const std::string& name) const;
    // Puts the listed scene `name` at `index`, swapping places with the scene there (the
    // host's choice among scenes that may open a build index). False when either is not
    // in the build.
    bool MoveInBuild(const std::string& name, int index);
    std::string ScenePath(const std::string& name) const;
    bool SceneExists(const std::string& name) const;

    // Raised after a scene's objects are built and awake, before their Start.
    Event<Scene&> sceneLoaded;

    // Called by the world at the end of each frame.
    void ProcessPending();

    // Runs a background load's reading and parsing; the job may run on any thread. The
    // default gives each load a thread of its own.
    using ParseRunner = std::function<void(std::function<void()> parse)>;
    void SetParseRunner(ParseRunner run) { parseRunner_ = std::move(run); }
    // Parses at once, on the caller's thread: the load is at 0.9 when LoadSceneAsync returns.
    static void RunInline(std::function<void()> parse) { parse(); }

  private:
    // The objects built keep the document (templates copy from it): shared, not copied.
    std::string Activate(std::shared_ptr<const nlohmann::json> doc, const std::string& name,
                         int buildIndex, const std::string& path);
    World& world_;
    std::vector<std::string> build_;
    std::optional<std::string> pendingSingle_;
    std::vector<std::shared_ptr<AsyncOperation>> async_;
    ParseRunner parseRunner_;
    struct Prefetched;
    std::shared_ptr<Prefetched> prefetched_;
};

}  // namespace sr
