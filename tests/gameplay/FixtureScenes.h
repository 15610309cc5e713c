#pragma once
// The gameplay fixture scenes (tests/fixtures/gameplay/scenes), loaded as they are or with a
// few objects added for one test, and a harness that finds their prefabs.
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Time.h"
#include "support/Harness.h"

namespace sr::test {

inline std::string GameplayFixtureDir() { return SR_TEST_DIR "/fixtures/gameplay"; }

inline nlohmann::json ReadFixtureScene(const std::string& name) {
    std::ifstream in(GameplayFixtureDir() + "/scenes/" + name + ".json");
    auto doc = nlohmann::json::parse(in, nullptr, false, true);
    EXPECT_FALSE(doc.is_discarded()) << "fixture " << name << " is not valid JSON";
    return doc;
}

// The fixture with `extra` objects appended to its roots.
inline nlohmann::json FixtureWith(const std::string& name,
                                  const nlohmann::json& extra = nlohmann::json::array()) {
    nlohmann::json doc = ReadFixtureScene(name);
    for (const auto& o : extra) doc["objects"].push_back(o);
    return doc;
}

class GameplayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        HarnessOptions o;
        o.dataDir = GameplayFixtureDir();
        o.dt = 1.0f / 60.0f;
        h = std::make_unique<Harness>(o);
    }
    void TearDown() override { h.reset(); }

    // Steps whole frames until the game clock reaches `t` seconds.
    void StepToTime(float t) {
        while (Time::time() < t) h->Step();
    }

    std::unique_ptr<Harness> h;
};

}  // namespace sr::test
