// The level screen fits every screen: at 4:3, 16:9, 19.5:9 and 21:9, from 800x600 to 4K,
// and at the smallest, the usual and the largest interface scale a player may choose,
// every element of the HUD, its pages, the car controls and the minimap lies inside the
// screen, and the widgets seen together in play do not overlap.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "gameplay/PrefKeys.h"
#include "platform/core/Screen.h"
#include "platform/settings/PlayerSettings.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "support/Harness.h"

namespace sr {
namespace {

struct ScreenCase {
    const char* name;
    int w, h;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

using LayoutCase = std::tuple<ScreenCase, float>;

// The widgets on screen together during play, by path.
const char* const kPlayWidgets[] = {
    "HUD/HUDbuttons/Pause",
    "HUD/HUDbuttons/Instruction",
    "HUD/HUDbuttons/Camera",
    "HUD/HUDbuttons/RedSignal",
    "HUD/HUDbuttons/RedSignal/LabelTab",
    "HUD/ClockBox",
    "HUD/GametaskBox",
    "HUD/AIfollowBar",
    "HUD/HUDbuttons/Drive",
    "HUD/HUDbuttons/Reverse",
    "HUD/CarControls/SteeringWheel",
    "HUD/CarControls/Brake",
    "HUD/CarControls/Gas",
    "HUD/CarControls/Gear",
    "HUD/CarControls/ChangeControl",
    "MiniMapCanvas/MiniMap",
};

// The pages, each shown alone over the play screen.
const char* const kPages[] = {"HUD/InstructionPage",   "HUD/PausePage",    "HUD/LevelFailedPage",
                              "HUD/LevelCompletePage", "HUD/AddLifePopup", "HUD/TutorialPanel"};

class HudLayout : public ::testing::TestWithParam<LayoutCase> {
  protected:
    const ScreenCase& screen() const { return std::get<0>(GetParam()); }
    void SetUp() override {
        h = std::make_unique<test::Harness>();
        Screen::SetSize(screen().w, screen().h);
        PlayerSettings s;
        s.uiScale = std::get<1>(GetParam());
        PlayerSettings::SetCurrent(s);
        h->prefs().SetInt(PrefKeys::SelectedLevel, 8);
        h->prefs().SetInt(PrefKeys::SelectedCar, 1);
        h->prefs().SetInt(PrefKeys::Tutorial, 1);
        ASSERT_EQ(h->LoadSceneByName("City1"), "");
        h->Step(3);
    }
    void TearDown() override { h.reset(); }

    // Every drawn element under `root` (active, with a picture or words) inside the screen.
    void ExpectInside(GameObject* root) {
        const float w = static_cast<float>(screen().w), hgt = static_cast<float>(screen().h);
        for (Graphic* g : root->GetComponentsInChildren<Graphic>()) {
            GameObject* go = g->gameObject();
            // Markers hang from the map's edge: inside the map, so inside the screen.
            if (go->path().find("MiniMap/Markers/") != std::string::npos) continue;
            UiRect r = RectTransform::Of(go)->screenRect();
            EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.xMax() <= w + 0.5f &&
                        r.yMax() <= hgt + 0.5f)
                << go->path() << " at (" << r.x << ", " << r.y << ") size " << r.width << " x "
                << r.height;
        }
    }
    std::unique_ptr<test::Harness> h;
};

TEST_P(HudLayout, EverythingIsOnScreenAndNothingInPlayOverlaps) {
    // What shows in play, the gauge of a follow level and the light's warning included.
    h->Get("HUD/HUDbuttons")->SetActive(true);
    h->Get("HUD/CarControls")->SetActive(true);
    h->Get("HUD/AIfollowBar")->SetActive(true);
    h->Get("HUD/HUDbuttons/RedSignal")->SetActive(true);
    for (const char* p : kPages) h->Get(p)->SetActive(false);
    h->Step();
    ExpectInside(h->Get("HUD"));
    ExpectInside(h->Get("MiniMapCanvas"));
    std::vector<std::pair<std::string, UiRect>> rects;
    for (const char* p : kPlayWidgets) {
        GameObject* go = h->Get(p);
        ASSERT_NE(go, nullptr) << p;
        rects.emplace_back(p, RectTransform::Of(go)->screenRect());
    }
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = i + 1; j < rects.size(); ++j) {
            const UiRect &a = rects[i].second, &b = rects[j].second;
            // A label inside its own widget is not an overlap.
            if (rects[j].first.rfind(rects[i].first + "/", 0) == 0) continue;
            bool apart = a.xMax() <= b.x + 0.5f || b.xMax() <= a.x + 0.5f ||
                         a.yMax() <= b.y + 0.5f || b.yMax() <= a.y + 0.5f;
            EXPECT_TRUE(apart) << rects[i].first << " overlaps " << rects[j].first;
        }
    // Each page alone.
    for (const char* p : kPages) {
        SCOPED_TRACE(p);
        h->Get(p)->SetActive(true);
        h->Step();
        ExpectInside(h->Get(p));
        h->Get(p)->SetActive(false);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, HudLayout,
    ::testing::Combine(
        ::testing::Values(ScreenCase{"Small4x3", 800, 600}, ScreenCase{"Tablet4x3", 2048, 1536},
                          ScreenCase{"Full16x9", 1920, 1080}, ScreenCase{"Phone19x9", 2340, 1080},
                          ScreenCase{"Wide21x9", 2520, 1080}, ScreenCase{"Uhd16x9", 3840, 2160}),
        ::testing::Values(PlayerSettings::kMinUiScale, 1.0f, PlayerSettings::kMaxUiScale)),
    [](const auto& c) {
        float scale = std::get<1>(c.param);
        return std::string(std::get<0>(c.param).name) + "_Ui" +
               std::to_string(static_cast<int>(scale * 100.0f + 0.5f));
    });

}  // namespace
}  // namespace sr
