/*
 * Builds a world for one test and steps it by a fixed frame time. The constructor resets shared
 * state before it creates the world, and the destructor takes things down in a set order. Scenes
 * load through the scene manager, and the step methods all advance the world by dt_.
 */
#include "support/Harness.h"

#include "platform/core/Application.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"

namespace sr::test {

Harness::Harness(HarnessOptions o) : dt_(o.dt) {
    Statics::ResetAll();
    Application::Reset();
    Application::setHeadless(true);
    Screen::Reset();
    Random::InitState(o.seed);
    // Downloads wait for the test to run them: a test never waits for a download thread.
    downloads_ = std::make_unique<DownloadQueue>();
    Log::ClearCaptured();
    Log::SetConsoleLevel(LogLevel::Warning);
    prefs_ = PrefStore::Open(":memory:");
    Prefs::SetStore(prefs_.get());
    WorldOptions wo;
    wo.dataDir = o.dataDir;
    world_ = std::make_unique<World>(wo);
    // Background loads parse at once: a test never waits for the loader's thread.
    world_->sceneManager().SetParseRunner(SceneManager::RunInline);
    World::setCurrent(world_.get());
}

// The world goes first, while the preference store and download queue it may use still exist.
Harness::~Harness() {
    world_.reset();
    World::setCurrent(nullptr);
    Prefs::SetStore(nullptr);
    Statics::ResetAll();
    downloads_.reset();
}

std::string Harness::LoadScene(const std::string& jsonText, const std::string& name) {
    // The flags turn exceptions off and allow comments, so broken text comes back as a discarded
    // value.
    auto doc = nlohmann::json::parse(jsonText, nullptr, false, true);
    if (doc.is_discarded()) return "test scene is not valid JSON";
    return LoadSceneDoc(doc, name);
}

std::string Harness::LoadSceneDoc(const nlohmann::json& doc, const std::string& name) {
    return world_->sceneManager().LoadSceneFromJson(doc, name, name + ".json");
}

std::string Harness::LoadSceneByName(const std::string& name) {
    return world_->sceneManager().LoadSceneNow(name);
}

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i) world_->Step(dt_);
}

void Harness::StepSeconds(float seconds) {
    // Rounds to the nearest frame, since truncation could turn 59.99 into 59; at least one frame
    // runs, even for zero seconds.
    int frames = static_cast<int>(seconds / dt_ + 0.5f);
    Step(frames < 1 ? 1 : frames);
}

bool Harness::StepUntil(const std::function<bool()>& cond, float maxSeconds) {
    for (float t = 0; t < maxSeconds; t += dt_) {
        if (cond()) return true;
        world_->Step(dt_);
    }
    // Looks once more, as the last step may have met the condition.
    return cond();
}

void PlaceAt(GameObject* go, const Vector3& at, const Quaternion& rot) {
    go->transform()->setPosition(at);
    go->transform()->setRotation(rot);
    // The body gets the pose and zero velocities too, or its old speed would carry the object on.
    if (auto* body = go->GetComponent<Rigidbody>()) {
        body->MovePosition(at);
        body->MoveRotation(rot);
        body->setVelocity(Vector3(0.0f));
        body->setAngularVelocity(Vector3(0.0f));
    }
}

// "Bus/Wheels/FrontLeft" splits into the root "Bus" and the path "Wheels/FrontLeft" below it. If a
// matching root lacks that child, the search goes on to later roots and scenes; null means none
// had it.
GameObject* Harness::Get(const std::string& path) const {
    for (Scene* s : world_->loadedScenes()) {
        size_t slash = path.find('/');
        std::string first = path.substr(0, slash);
        for (GameObject* r : s->GetRootGameObjects()) {
            if (r->name() != first) continue;
            if (slash == std::string::npos) return r;
            if (Transform* t = r->transform()->Find(path.substr(slash + 1))) return t->gameObject();
        }
    }
    return nullptr;
}

}  // namespace sr::test
