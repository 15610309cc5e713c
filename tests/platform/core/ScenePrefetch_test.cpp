// The host reads its first scene while the window opens: a later load of that scene
// takes the document read then, once; any other load, or a second one, reads its file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/SceneManager.h"
#include "support/Harness.h"

namespace sr::test {
namespace {

namespace fs = std::filesystem;

class ScenePrefetch : public ::testing::Test {
  protected:
    // The scenes are written before the harness starts, each with an object whose name tells which
    // version of the file was loaded.
    void SetUp() override {
        dir = fs::temp_directory_path() / ("sr_prefetch_" + std::to_string(getpid()));
        fs::create_directories(dir / "scenes");
        Write("Room", "Before");
        Write("Hall", "Hall");
        HarnessOptions o;
        o.dataDir = dir.string();
        h = std::make_unique<Harness>(o);
        // Jobs are only queued here, so a test decides when the reading happens and can change the
        // file before or after it.
        h->world().sceneManager().SetParseRunner(
            [this](std::function<void()> job) { jobs.push_back(std::move(job)); });
    }
    void TearDown() override {
        // The harness goes first: its scene manager holds a runner that points back to this
        // fixture.
        h.reset();
        fs::remove_all(dir);
    }
    // A scene of one object named `object`.
    void Write(const std::string& scene, const std::string& object) {
        std::ofstream(dir / "scenes" / (scene + ".json"))
            << R"({"objects": [{"name": ")" << object << R"("}]})";
    }
    void RunJobs() {
        for (auto& j : jobs) j();
        jobs.clear();
    }
    fs::path dir;
    std::vector<std::function<void()>> jobs;
    std::unique_ptr<Harness> h;
};

// The file is rewritten between the read and the load, so the name of the object found shows
// whether the early document or the file was used.
TEST_F(ScenePrefetch, TheLoadTakesTheDocumentReadBeforeAndOnlyOnce) {
    auto& sm = h->world().sceneManager();
    sm.Prefetch("Room");
    ASSERT_EQ(jobs.size(), 1u) << "read where background loads are read";
    RunJobs();
    Write("Room", "After");  // the file changes after it was read
    ASSERT_EQ(sm.LoadSceneNow("Room"), "");
    EXPECT_NE(h->Get("Before"), nullptr) << "the document read ahead was used";
    // The early document was used up by the first load. Keeping it would hide later changes to the
    // file.
    ASSERT_EQ(sm.LoadSceneNow("Room"), "");
    EXPECT_NE(h->Get("After"), nullptr) << "a second load reads the file again";
    EXPECT_TRUE(jobs.empty());
}

// Loading Hall must also discard what was read for Room. If it were kept, the last load would find
// "Before" instead of "After".
TEST_F(ScenePrefetch, AnotherSceneIsReadFromItsFileAndTheReadAheadIsDropped) {
    auto& sm = h->world().sceneManager();
    sm.Prefetch("Room");
    RunJobs();
    Write("Room", "After");
    ASSERT_EQ(sm.LoadSceneNow("Hall"), "");
    EXPECT_NE(h->Get("Hall"), nullptr);
    ASSERT_EQ(sm.LoadSceneNow("Room"), "");
    EXPECT_NE(h->Get("After"), nullptr);
}

// Reading ahead must not change how errors are reported, nor report them early: they come from the
// load that asks for the scene.
TEST_F(ScenePrefetch, ABrokenOrMissingSceneFailsAsItWouldUnread) {
    auto& sm = h->world().sceneManager();
    std::ofstream(dir / "scenes" / "Torn.json") << R"({"objects": [)";
    sm.Prefetch("Torn");
    RunJobs();
    const std::string torn = sm.LoadSceneNow("Torn");
    EXPECT_NE(torn.find("Torn.json"), std::string::npos) << torn;
    // The first error came from the document read ahead, this one from reading the file again.
    EXPECT_EQ(torn, sm.LoadSceneNow("Torn")) << "the same error either way";

    sm.Prefetch("Nowhere");
    // A scene without a file is noticed before a job is queued, and the load then gives the usual
    // error.
    EXPECT_TRUE(jobs.empty()) << "nothing to read";
    EXPECT_NE(sm.LoadSceneNow("Nowhere").find("no scene \"Nowhere\""), std::string::npos);
}

}  // namespace
}  // namespace sr::test
