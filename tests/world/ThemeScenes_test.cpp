// Both theme scenes open every level: the chosen level object alone is active, the bus
// chosen stands on the level's start point, and the instruction panel opens with the
// level's own text. The level data and routes are checked for what play relies on.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <set>
#include <string>

#include "gameplay/AutopilotRoute.h"
#include "gameplay/GAmeplayScript.h"
#include "gameplay/LevelData.h"
#include "gameplay/LevelManagerScript.h"
#include "gameplay/LevelSetup.h"
#include "gameplay/PrefKeys.h"
#include "gameplay/StaticVAriables.h"
#include "ingame/Blip.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"
#include "support/Harness.h"
#include "support/UiHarness.h"

namespace sr {
namespace {

struct Case {
    std::string scene;
    int level;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.scene << " level " << c.level; }

std::string CaseName(const ::testing::TestParamInfo<Case>& i) {
    return i.param.scene + "_Level" + std::to_string(i.param.level);
}

std::vector<Case> AllCases() {
    std::vector<Case> out;
    for (const char* s : {"City1", "Village1"})
        for (int n = 1; n <= 25; ++n) out.push_back({s, n});
    return out;
}

// Clips come from the sound generator; a tree without them still plays silently.
bool Unexpected(const LogLine& l) {
    return l.level == LogLevel::Error && l.text.find("Audio clip") == std::string::npos;
}

class ThemeSceneLevel : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override { h = std::make_unique<test::Harness>(); }
    void TearDown() override { h.reset(); }

    void Open(int car) {
        h->prefs().SetInt(PrefKeys::SelectedLevel, GetParam().level);
        h->prefs().SetInt(PrefKeys::SelectedCar, car);
        h->prefs().SetInt(PrefKeys::Tutorial, 1);
        ASSERT_EQ(h->LoadSceneByName(GetParam().scene), "");
    }

    std::unique_ptr<test::Harness> h;
};

TEST_P(ThemeSceneLevel, OpensTheLevelWithTheBusAtItsStart) {
    const int n = GetParam().level;
    const int car = (n - 1) % 10 + 1;  // every bus is placed by some level
    Open(car);
    auto* lm = LevelManagerScript::Instance.get();
    ASSERT_NE(lm, nullptr);
    ASSERT_EQ(lm->_goLevelData.size(), 25u);
    ASSERT_EQ(lm->LevelReward.size(), 25u);
    ASSERT_EQ(lm->_goCars.size(), 10u);
    // Only the level played is built; the others are stand-ins whose files were not read.
    for (int k = 1; k <= 25; ++k) {
        EXPECT_EQ(lm->_goLevelData[k - 1]->activeSelf(), k == n) << "level object " << k;
        EXPECT_EQ(lm->_goLevelData[k - 1]->awaitingBuild(), k != n) << "level object " << k;
        EXPECT_EQ(h->world().prefabs().IsRead(fmt::format("Level{:02}", k)), k == n)
            << "level object " << k;
    }

    GameObject* level = lm->_goCurrentLevelObject.get();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->name(), "Level" + std::to_string(n));
    GameObject* bus = lm->_goPlayerCar.get();
    ASSERT_NE(bus, nullptr);
    EXPECT_NE(bus->GetComponent<GAmeplayScript>(), nullptr);
    EXPECT_NE(bus->GetComponent<VehicleController>(), nullptr);
    // Of the ten bus templates the level lists, only the one played was read.
    for (int k = 1; k <= 10; ++k) {
        const std::string file = fmt::format("Bus{:02}", k);
        EXPECT_EQ(h->world().prefabs().IsRead(file), k == car) << file;
    }
    const Vector3 start = lm->_curreLevelDatas->_StartPOS->transform()->position();
    const Vector3 at = bus->transform()->position();
    EXPECT_LT(std::hypot(at.x - start.x, at.z - start.z), 0.01f);

    h->StepSeconds(1.0f);
    GameObject* panel = h->Get("HUD/InstructionPage");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_EQ(StaticVAriables::mGameState, eGAME_STATE::Instruction);
    auto* message = h->Get<Text>("HUD/InstructionPage/Message");
    ASSERT_NE(message, nullptr);
    EXPECT_NE(message->text().find("Level " + std::to_string(n) + "\n"), std::string::npos);
    // The bus has settled on the road rather than falling through it.
    EXPECT_GT(bus->transform()->position().y, -0.5f);
    EXPECT_LT(bus->transform()->position().y, 1.0f);

    for (const LogLine& l : Log::Captured()) EXPECT_FALSE(Unexpected(l)) << l.text;
}

INSTANTIATE_TEST_SUITE_P(Levels, ThemeSceneLevel, ::testing::ValuesIn(AllCases()), CaseName);

// The level data that play relies on, read from one scene (both place the same prefabs);
// each level is built here as the level manager builds the one it plays.
class WorldData : public ::testing::Test {
  protected:
    void SetUp() override {
        h = std::make_unique<test::Harness>();
        h->prefs().SetInt(PrefKeys::SelectedLevel, 1);
        h->prefs().SetInt(PrefKeys::SelectedCar, 1);
        ASSERT_EQ(h->LoadSceneByName("Village1"), "");
    }
    void TearDown() override { h.reset(); }
    std::unique_ptr<test::Harness> h;
};

TEST_F(WorldData, EveryLevelHasObjectivesARouteAndItsMarkers) {
    auto* lm = LevelManagerScript::Instance.get();
    ASSERT_NE(lm, nullptr);
    std::set<eLEVEL_TYPE> kinds;
    int previousReward = 0;
    for (int n = 1; n <= 25; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        GameObject* level = lm->_goLevelData[n - 1].get();
        ASSERT_NE(level, nullptr);
        // The map's markers of a level find their targets once it is built.
        const std::string prefix = fmt::format("Level{}_", n);
        std::vector<Blip*> markers;
        for (Blip* b : h->Get("MiniMapCanvas")->GetComponentsInChildren<Blip>(true))
            if (b->gameObject()->name().rfind(prefix, 0) == 0) markers.push_back(b);
        EXPECT_FALSE(markers.empty());
        // Level 1 is the one played, built with the scene; the others wait until now.
        EXPECT_EQ(level->awaitingBuild(), n != 1);
        if (level->awaitingBuild()) {
            for (Blip* b : markers)
                EXPECT_EQ(b->mt_targetPosi.get(), nullptr) << b->gameObject()->name();
        }
        ASSERT_TRUE(SceneLoader::BuildDeferred(level));
        ASSERT_FALSE(level->awaitingBuild());
        for (Blip* b : markers) {
            GameObject* target = b->mt_targetPosi.get();
            ASSERT_NE(target, nullptr) << b->gameObject()->name();
            EXPECT_EQ(target->path().rfind(fmt::format("Levels/Level{}/", n), 0), 0u)
                << b->gameObject()->name() << " follows " << target->path();
        }
        auto* data = level->GetComponent<LevelData>();
        auto* route = level->GetComponent<AutopilotRoute>();
        ASSERT_NE(data, nullptr);
        ASSERT_NE(route, nullptr);
        const LevelTargets& t = data->_LevelTargets;
        ASSERT_FALSE(t._levelObjects.empty());
        ASSERT_TRUE(t._StartPOS);
        const eLEVEL_TYPE kind = t._levelObjects.front()._LevelType;
        kinds.insert(kind);
        // The first objective is the level clock: no other objective outlasts it.
        for (const LevelObjects& o : t._levelObjects) {
            EXPECT_GT(o._iTimeforLevel, 1.0f);
            EXPECT_LE(o._iTimeforLevel, t._levelObjects.front()._iTimeforLevel);
            EXPECT_NE(o._LevelType, eLEVEL_TYPE::Score);
        }
        EXPECT_GT(lm->LevelReward[n - 1], previousReward);
        previousReward = lm->LevelReward[n - 1];

        int events = 0;
        for (const LevelObjects& o : t._levelObjects)
            if (o._LevelType == kind) events = std::max(events, std::max(1, o._iTargetCount));
        // One leg per completion step; lines need two legs (start, finish).
        const size_t legs = route->legs.size();
        if (kind == eLEVEL_TYPE::Time_Based || kind == eLEVEL_TYPE::Tailing) {
            EXPECT_EQ(legs, 2u);
            EXPECT_NE(level->transform()->Find("StartLine/Line"), nullptr);
            EXPECT_NE(level->transform()->Find("FinishLine/Line"), nullptr);
        } else if (kind == eLEVEL_TYPE::Target_Based) {
            EXPECT_EQ(legs, 2u * events);
        } else {
            EXPECT_EQ(legs, static_cast<size_t>(events));
        }
        if (kind == eLEVEL_TYPE::CheckPoint) {
            EXPECT_EQ(t._TargetsOnMap.size(), static_cast<size_t>(events));
        }
        if (kind == eLEVEL_TYPE::Tailing) {
            EXPECT_TRUE(route->follow);
            EXPECT_NE(level->transform()->Find("FollowAI/AiCar"), nullptr);
        }
        for (const RouteLeg& leg : route->legs) {
            EXPECT_FALSE(leg.label.empty());
            ASSERT_FALSE(leg.points.empty());
        }
        EXPECT_NE(level->GetComponent<LevelSetup>(), nullptr);
    }
    for (const LogLine& l : Log::Captured()) EXPECT_FALSE(Unexpected(l)) << l.text;
    EXPECT_EQ(kinds, (std::set<eLEVEL_TYPE>{eLEVEL_TYPE::Parking, eLEVEL_TYPE::CheckPoint,
                                            eLEVEL_TYPE::Target_Based, eLEVEL_TYPE::Time_Based,
                                            eLEVEL_TYPE::Tailing}));
}

}  // namespace
}  // namespace sr
