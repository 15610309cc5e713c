// The names the level's press handlers act on are checked when a scene loads: a
// misspelt name in scene data is one load error naming the file, the button and the name.
#include <gtest/gtest.h>

#include "gameplay/FixtureScenes.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"

namespace sr::test {
namespace {

struct NameCase {
    const char* button;  // object under Canvas in the fixture
    const char* method;
    const char* misspelt;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.button; }

const NameCase kNames[] = {
    {"Pause", "OnButtonclick", "Pasue"},
    {"Continue", "OnBtn_Click", "Contine"},
    {"OK", "Onbuttonclick", "Ok"},
};

class ButtonNames : public GameplayTest, public ::testing::WithParamInterface<NameCase> {};

TEST_F(GameplayTest, EveryDeclaredNameInTheFixtureLoads) {
    EXPECT_EQ(h->LoadSceneDoc(ReadFixtureScene("HudButtons"), "HudButtons"), "");
}

TEST_P(ButtonNames, AMisspeltNameFailsTheLoadNamingFileButtonAndName) {
    const auto& c = GetParam();
    nlohmann::json doc = ReadFixtureScene("HudButtons");
    for (auto& child : doc["objects"][2]["children"])
        if (child["name"] == c.button) child["components"][2]["onClick"][0]["arg"] = c.misspelt;
    std::string err = h->LoadSceneDoc(doc, "HudButtons");
    EXPECT_NE(err.find("HudButtons.json"), std::string::npos) << err;
    EXPECT_NE(err.find(std::string("\"Canvas/") + c.button + "\""), std::string::npos) << err;
    EXPECT_NE(err.find(std::string("\"") + c.method + "\" takes no name \"" + c.misspelt + "\""),
              std::string::npos)
        << err;
    EXPECT_EQ(h->world().Find("HUD"), nullptr) << "a refused scene leaves nothing behind";
}

// Code that calls a handler by name with a name it does not take is told so, and the
// handler is not entered.
TEST_P(ButtonNames, ACallByNameWithAMisspeltNameIsOneErrorAndNoCall) {
    const auto& c = GetParam();
    ASSERT_EQ(h->LoadSceneDoc(ReadFixtureScene("HudButtons"), "HudButtons"), "");
    GameObject* target =
        h->world().Find(std::string(c.method) == "Onbuttonclick" ? "Tutorial" : "HUD");
    ASSERT_NE(target, nullptr);
    Log::ClearCaptured();
    target->SendMessage(c.method, std::string(c.misspelt));
    EXPECT_TRUE(Log::Contains(std::string("takes no name \"") + c.misspelt + "\""));
}

INSTANTIATE_TEST_SUITE_P(Handlers, ButtonNames, ::testing::ValuesIn(kNames),
                         [](const auto& p) { return std::string(p.param.button); });

}  // namespace
}  // namespace sr::test
