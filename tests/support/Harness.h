#pragma once
// A world in memory for tests: statics reset, a seeded random generator, an in-memory
// preference store, headless subsystems, scenes from JSON strings or files, and frames
// stepped at a fixed time.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "support/DownloadQueue.h"

namespace sr::test {

struct HarnessOptions {
    std::string dataDir;  // "" = the game's data folder
    float dt = 1.0f / 60.0f;
    uint64_t seed = 1;
};

class Harness {
  public:
    explicit Harness(HarnessOptions o = {});
    ~Harness();

    World& world() { return *world_; }
    // The downloads the game started, kept until the test runs them.
    DownloadQueue& downloads() { return *downloads_; }
    PrefStore& prefs() { return *prefs_; }

    // Builds a scene from JSON text or a document; returns the load error or "".
    std::string LoadScene(const std::string& jsonText, const std::string& name = "Test");
    std::string LoadSceneDoc(const nlohmann::json& doc, const std::string& name = "Test");
    // A scene of the game's data folder by name.
    std::string LoadSceneByName(const std::string& name);

    void Step(int frames = 1);
    void StepSeconds(float seconds);
    // Steps until the condition holds or `maxSeconds` of frame time passed; true if it held.
    bool StepUntil(const std::function<bool()>& cond, float maxSeconds = 30.0f);
    float dt() const { return dt_; }
    void setDt(float dt) { dt_ = dt; }

    // An object by path from a scene root ("Root/Child"), active or not.
    GameObject* Get(const std::string& path) const;
    template <class T>
    T* Get(const std::string& path) const {
        GameObject* go = Get(path);
        return go ? go->GetComponent<T>() : nullptr;
    }

    // Log lines captured since the harness started.
    bool Logged(const std::string& text) const { return Log::Contains(text); }
    int CountLogged(LogLevel level) const { return Log::Count(level); }

  private:
    std::unique_ptr<DownloadQueue> downloads_;
    std::unique_ptr<PrefStore> prefs_;
    std::unique_ptr<World> world_;
    float dt_;
};

// Sets an object (the bus, a car) down at a pose, standing still: its transform and, when
// it has one, its rigid body with no speed left.
void PlaceAt(GameObject* go, const Vector3& at, const Quaternion& rot = Quaternion(1, 0, 0, 0));

// Fixture: a fresh harness for every test.
class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override { h = std::make_unique<Harness>(); }
    void TearDown() override { h.reset(); }
    std::unique_ptr<Harness> h;
};

}  // namespace sr::test
