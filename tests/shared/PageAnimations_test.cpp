// Pages that grow in element by element and hand the state over when they are up.
#include <gtest/gtest.h>

#include <functional>

#include "gameplay/StaticVAriables.h"
#include "menus/MenusFixture.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "shared/MenuPopupAnimationEffect.h"
#include "shared/PopUpAnimationEffects.h"
#include "support/TestTypes.h"

namespace sr::test {
namespace {

// Waits overshoot by up to a frame each, so a fine frame keeps the hand-over close.
constexpr float kDt = 0.001f;

struct PageCase {
    const char* name;
    const char* scene;  // fixture scene, or "" for the inline page below
    const char* inlinePage;
    const char* page;
    bool inGame;
    float handOver;  // seconds from the start of the entry to the state change
};

// A page without elements and without a background panel.
constexpr const char* kBareMenuPage = R"({"objects": [{"name": "Page",
    "components": [{"type": "MenuPopupAnimationEffect"}]}]})";
constexpr const char* kBareGamePage = R"({"objects": [{"name": "Page",
    "components": [{"type": "PopUpAnimationEffects"}]}]})";

const PageCase kPages[] = {
    {"MenuPageOfThree", "MenuPage", nullptr, "Canvas/MenuPage", false, 0.35f},
    {"BareMenuPage", "", kBareMenuPage, "Page", false, 0.05f},
    {"IngamePageOfFour", "IngamePage", nullptr, "Canvas/LevelCompletePage", true, 0.44f},
    {"BareIngamePage", "", kBareGamePage, "Page", true, 0.30f},
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class PageEntry : public MenusTest, public ::testing::WithParamInterface<PageCase> {
  protected:
    void SetUp() override {
        Reset(kDt);
        const auto& c = GetParam();
        if (*c.scene)
            Load(c.scene);
        else
            LoadText(c.inlinePage);
        h->Step();
        page = Get(c.page);
    }
    void StartEntry() {
        if (GetParam().inGame) {
            auto* fx = page->GetComponent<PopUpAnimationEffects>();
            fx->StartCoroutine(fx->OnEntryAnimation(eGAME_STATE::LevelComplete));
        } else {
            auto* fx = page->GetComponent<MenuPopupAnimationEffect>();
            fx->StartCoroutine(fx->OnEntryAnimation(eMENU_STATE::LevelSelection));
        }
    }
    bool HandedOver() const {
        return GetParam().inGame ? StaticVAriables::mGameState == eGAME_STATE::LevelComplete
                                 : StaticVAriables::mMenuState == eMENU_STATE::LevelSelection;
    }
    std::vector<GameObject*> Elements() const {
        std::vector<GameObject*> out;
        if (auto* fx = page->GetComponent<PopUpAnimationEffects>())
            for (auto& e : fx->PopUpObjects) out.push_back(e.get());
        if (auto* fx = page->GetComponent<MenuPopupAnimationEffect>())
            for (auto& e : fx->PouUpobjects) out.push_back(e.get());
        return out;
    }
    Image* Panel() const {
        if (auto* fx = page->GetComponent<PopUpAnimationEffects>())
            return fx->BG_panel ? fx->BG_panel->GetComponent<Image>() : nullptr;
        auto* fx = page->GetComponent<MenuPopupAnimationEffect>();
        return fx->go_BGpanel ? fx->go_BGpanel->GetComponent<Image>() : nullptr;
    }
    GameObject* page = nullptr;
};

TEST_P(PageEntry, HandsTheStateOverWhenTheLastElementHasStarted) {
    StartEntry();
    const float t0 = Time::time();
    ASSERT_TRUE(h->StepUntil([&] { return HandedOver(); }, 2.0f));
    const float took = Time::time() - t0;
    EXPECT_GE(took, GetParam().handOver - 0.0005f);
    EXPECT_LE(took, GetParam().handOver + 0.008f);
}

TEST_P(PageEntry, GrowsFromNothingAndEndsFullSizeWithThePanelFadedIn) {
    for (GameObject* e : Elements()) e->transform()->setLocalScale(Vector3(0.5f));
    StartEntry();
    for (GameObject* e : Elements()) EXPECT_EQ(e->transform()->localScale(), Vector3(0.0f));
    if (Image* p = Panel()) {
        EXPECT_FLOAT_EQ(p->color().a, 0.0f);
        EXPECT_FLOAT_EQ(p->color().r, 1.0f);  // white, whatever its colour was
    }
    h->StepSeconds(1.5f);
    EXPECT_TRUE(HandedOver());
    for (GameObject* e : Elements()) {
        EXPECT_NEAR(e->transform()->localScale().x, 1.0f, 1e-4f) << e->name();
        EXPECT_NEAR(e->transform()->localScale().y, 1.0f, 1e-4f) << e->name();
    }
    if (Image* p = Panel()) {
        EXPECT_NEAR(p->color().a, 1.0f, 1e-4f);
    }
}

TEST_P(PageEntry, StandsStillWhileTheGameIsPaused) {
    StartEntry();
    h->StepSeconds(0.03f);  // before any page hands over
    Time::setTimeScale(0.0f);
    std::vector<Vector3> scales;
    for (GameObject* e : Elements()) scales.push_back(e->transform()->localScale());
    const float alpha = Panel() ? Panel()->color().a : 0.0f;
    h->StepSeconds(3.0f);
    EXPECT_FALSE(HandedOver());
    auto els = Elements();
    for (size_t i = 0; i < els.size(); ++i)
        EXPECT_EQ(els[i]->transform()->localScale(), scales[i]) << els[i]->name();
    if (Image* p = Panel()) {
        EXPECT_FLOAT_EQ(p->color().a, alpha);
    }

    Time::setTimeScale(1.0f);
    EXPECT_TRUE(h->StepUntil([&] { return HandedOver(); }, GetParam().handOver));
}

INSTANTIATE_TEST_SUITE_P(Pages, PageEntry, ::testing::ValuesIn(kPages),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(MenusTest, AMenuPageIsPutBackInPlaceWhenItOpens) {
    Load("MenuPage");
    h->Step();
    GameObject* page = Get("Canvas/MenuPage");
    page->transform()->setLocalPosition({2000, 0, 0});  // parked off-screen
    auto* fx = page->GetComponent<MenuPopupAnimationEffect>();
    fx->StartCoroutine(fx->OnEntryAnimation(eMENU_STATE::Menu));
    h->StepSeconds(0.02f);
    EXPECT_EQ(page->transform()->localPosition().x, 2000.0f);  // not before the first wait
    h->StepSeconds(0.05f);
    EXPECT_EQ(page->transform()->localPosition(), Vector3(0.0f));
}

TEST_F(MenusTest, AnInGamePageCancelsATweenStillRunningOnIt) {
    Load("IngamePage");
    h->Step();
    GameObject* page = Get("Canvas/LevelCompletePage");
    const Vector3 home = page->transform()->position();
    Tween::MoveTo(page).x(home.x + 500).time(5.0f);
    h->StepSeconds(0.1f);
    auto* fx = page->GetComponent<PopUpAnimationEffects>();
    fx->StartCoroutine(fx->OnEntryAnimation(eGAME_STATE::Pause));
    const Vector3 stopped = page->transform()->position();
    h->StepSeconds(1.0f);
    EXPECT_EQ(page->transform()->position(), stopped);
    EXPECT_EQ(StaticVAriables::mGameState, eGAME_STATE::Pause);
}

// The HUD and the menus start a page's animations on their own behaviour, so they run
// on while the page is inactive.
class Starter : public Behaviour {};
SR_REGISTER_TEST_COMPONENT(Starter)

struct ExitCase {
    const char* scene;
    const char* page;
    bool inGame;
    float after;
};

void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.scene; }

class PageExit : public MenusTest, public ::testing::WithParamInterface<ExitCase> {
  protected:
    void SetUp() override {
        Reset(kDt);
        Load(GetParam().scene);
        runner = h->world().CreateGameObject("Hud")->AddComponent<Starter>();
        h->Step();
        page = Get(GetParam().page);
    }
    void StartExit() {
        if (GetParam().inGame)
            runner->StartCoroutine(page->GetComponent<PopUpAnimationEffects>()->OnExitAnimation());
        else
            runner->StartCoroutine(
                page->GetComponent<MenuPopupAnimationEffect>()->OnExitAnimation());
    }
    void StartEntry() {
        page->SetActive(true);
        if (GetParam().inGame)
            runner->StartCoroutine(
                page->GetComponent<PopUpAnimationEffects>()->OnEntryAnimation(eGAME_STATE::Pause));
        else
            runner->StartCoroutine(page->GetComponent<MenuPopupAnimationEffect>()->OnEntryAnimation(
                eMENU_STATE::Settings));
    }
    bool HandedOver() const {
        return GetParam().inGame ? StaticVAriables::mGameState == eGAME_STATE::Pause
                                 : StaticVAriables::mMenuState == eMENU_STATE::Settings;
    }
    Starter* runner = nullptr;
    GameObject* page = nullptr;
};

TEST_P(PageExit, DeactivatesThePageAfterItsPause) {
    StartExit();
    h->StepSeconds(GetParam().after - 0.01f);
    EXPECT_TRUE(page->activeSelf());
    h->StepSeconds(0.02f);
    EXPECT_FALSE(page->activeSelf());
}

// The button that opens a page may be back on screen while the page still shrinks away.
TEST_P(PageExit, APageOpenedAgainBeforeItsPauseStaysUp) {
    StartExit();
    h->StepSeconds(GetParam().after * 0.5f);
    StartEntry();
    h->StepSeconds(1.5f);
    EXPECT_TRUE(page->activeSelf()) << "the earlier exit hid the page opened again";
    EXPECT_TRUE(HandedOver());
}

TEST_P(PageExit, AnEntryOvertakenByAnExitHandsNoStateOver) {
    StartEntry();
    h->StepSeconds(0.02f);
    StartExit();
    h->StepSeconds(1.5f);
    EXPECT_FALSE(page->activeSelf());
    EXPECT_FALSE(HandedOver()) << "a closed page's state was handed over";
}

INSTANTIATE_TEST_SUITE_P(Pages, PageExit,
                         ::testing::Values(ExitCase{"MenuPage", "Canvas/MenuPage", false, 0.1f},
                                           ExitCase{"IngamePage", "Canvas/LevelCompletePage", true,
                                                    0.3f}),
                         [](const auto& p) { return std::string(p.param.scene); });

TEST_F(MenusTest, AnEntryStartedByAnotherBehaviourEndsQuietlyWhenThePageIsDestroyed) {
    Load("IngamePage");
    GameObject* owner = h->world().CreateGameObject("Hud");
    auto* starter = owner->AddComponent<Starter>();
    h->Step();
    GameObject* page = Get("Canvas/LevelCompletePage");
    starter->StartCoroutine(
        page->GetComponent<PopUpAnimationEffects>()->OnEntryAnimation(eGAME_STATE::Pause));
    h->StepSeconds(0.2f);
    h->world().Destroy(page);
    h->StepSeconds(1.0f);
    EXPECT_EQ(StaticVAriables::mGameState, eGAME_STATE::None);
    EXPECT_EQ(h->CountLogged(LogLevel::Error), 0);
}

}  // namespace
}  // namespace sr::test
