// The welcome gift on the first run, the coins-added popup and the pre-fail page.
#include <gtest/gtest.h>

#include "PagesFixture.h"
#include "kit/AdController.h"
#include "pages/CoinsAddedPopUp.h"
#include "pages/PreLFPage.h"
#include "pages/WelcomeGiftPage.h"
#include "platform/services/AdNetwork1.h"
#include "platform/services/ServiceKnobs.h"
#include "platform/services/ServiceOverlay.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace sr::test {
namespace {

TEST_F(PagesTest, FirstRunShowsTheGiftAndClaimingPaysItThenOpensTheMenu) {
    StartKit(/*firstRun=*/true);
    Settle();
    EXPECT_TRUE(Shown("WelcomeGiftPage"));
    // The gift says what it is worth.
    EXPECT_NE(Said("WelcomeGiftPage/PopUp/Desc").find("250 coins"), std::string::npos);
    EXPECT_EQ(Stored(PrefKeys::IsGotWelcomeGift), "true");
    EXPECT_FALSE(Kit().IsMenuLoaded);
    ASSERT_TRUE(Tap("WelcomeGiftPage/PopUp/ClaimBtn"));
    EXPECT_EQ(Coins(), 250);
    EXPECT_FALSE(Shown("WelcomeGiftPage"));
    // No menu-ad picture: the menu follows after the kit's wait.
    h->StepSeconds(7.5f);
    EXPECT_FALSE(Kit().IsMenuLoaded);
    h->StepSeconds(1.0f);
    EXPECT_TRUE(Kit().IsMenuLoaded);
    EXPECT_EQ(Coins(), 250);
}

TEST_F(PagesTest, TheGiftPaysOnceEvenWhenClaimedTwiceInAFrame) {
    StartKit(/*firstRun=*/true);
    Settle();
    // Calls the handler itself, because after the first claim the button is no longer interactable
    // and a tap could not test the second one.
    WelcomeGiftPage::instance->claimBtnClick();
    WelcomeGiftPage::instance->claimBtnClick();
    EXPECT_EQ(Coins(), 250);
    EXPECT_FALSE(h->Get<Button>(Path("WelcomeGiftPage/PopUp/ClaimBtn"))->interactable());
}

TEST_F(PagesTest, DismissingTheGiftGoesOnToTheMenuWithoutCoins) {
    StartKit(/*firstRun=*/true);
    Settle();
    ASSERT_TRUE(Tap("WelcomeGiftPage/PopUp/CloseBtn"));
    EXPECT_FALSE(Shown("WelcomeGiftPage"));
    // The same 8.5 s as after a claim, so dismissing leads to the menu on the same schedule.
    h->StepSeconds(8.5f);
    EXPECT_TRUE(Kit().IsMenuLoaded);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(PagesTest, ALaterRunNeverShowsTheGiftAgain) {
    // What the first run left behind, claimed or not: the key.
    StartKit(/*firstRun=*/false);
    Settle();
    EXPECT_FALSE(Shown("WelcomeGiftPage"));
    EXPECT_EQ(Coins(), 0);
}

// The thanks line expected for a kind of reward. An empty string and null differ: Notification
// clears the line, while WelcomeGift leaves it untouched.
struct CoinsCase {
    const char* name;
    RewardDescType kind;
    const char* thanks;  // null: the line stays as it was
};

void PrintTo(const CoinsCase& c, std::ostream* os) { *os << c.name; }

const CoinsCase kCoinsCases[] = {
    {"WatchVideo", RewardDescType::WatchVideo, "Thank you for Watching!"},
    {"Sharing", RewardDescType::Sharing, "Thank you for Sharing!"},
    {"Rating", RewardDescType::Rating, "Thank you for Rating!"},
    {"Notification", RewardDescType::Notification, ""},
    {"Other", RewardDescType::Other, ""},
    {"WelcomeGift", RewardDescType::WelcomeGift, nullptr},
};

class CoinsAdded : public PagesTest, public ::testing::WithParamInterface<CoinsCase> {};

TEST_P(CoinsAdded, SaysWhatTheRewardWasFor) {
    StartKit();
    // Puts known words in the line first, so that "left as it was" can be told apart from
    // "cleared".
    h->Get<Text>(Path("CoinsAddedPopUp/PopUp/Desc"))->setText("as before");
    CoinsAddedPopUp::instance->Open(50, GetParam().kind);
    Settle();
    EXPECT_EQ(Said("CoinsAddedPopUp/PopUp/Desc"),
              GetParam().thanks ? GetParam().thanks : "as before");
    EXPECT_EQ(Said("CoinsAddedPopUp/PopUp/RewardDesc"), "Your reward 50 Coins");
}

INSTANTIATE_TEST_SUITE_P(Kinds, CoinsAdded, ::testing::ValuesIn(kCoinsCases),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(PagesTest, CoinsAddedCloseButtonWaitsAndAnotherVideoPaysItsReward) {
    StartKit();
    CoinsAddedPopUp::instance->Open(50, RewardDescType::WatchVideo);
    h->StepSeconds(2.0f);
    EXPECT_FALSE(Tap("CoinsAddedPopUp/PopUp/CloseBtn"));
    // No network has a video yet: the press is answered "not rewarded" and pays nothing.
    ASSERT_TRUE(Tap("CoinsAddedPopUp/PopUp/WatchVideoBtn"));
    EXPECT_FALSE(Kit().RewardSuccessEvent);
    EXPECT_EQ(Coins(), 0);
    Kit().gameObject()->AddComponent<AdController>();
    ServiceKnobs::Get().videoSeconds = 1.0f;
    ASSERT_TRUE(h->StepUntil([] { return AdNetwork1::IsRewardedVideoAvailable(); }, 5.0f));
    // The video is skipped: nothing happens.
    ASSERT_TRUE(Tap("CoinsAddedPopUp/PopUp/WatchVideoBtn"));
    ASSERT_EQ(ServiceOverlay::Showing().size(), 1u);
    ASSERT_TRUE(ServiceOverlay::Showing()[0]->Cancel->GetComponent<Button>()->Click());
    h->Step(2);
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(Shown("CoinsAddedPopUp"));
    // The button still works, and a video watched to the end pays.
    ASSERT_TRUE(h->StepUntil([] { return AdNetwork1::IsRewardedVideoAvailable(); }, 5.0f));
    ASSERT_TRUE(Tap("CoinsAddedPopUp/PopUp/WatchVideoBtn"));
    h->StepSeconds(1.5f);
    ASSERT_EQ(ServiceOverlay::Showing().size(), 1u);
    ASSERT_TRUE(ServiceOverlay::Showing()[0]->Ok->GetComponent<Button>()->Click());
    h->Step(2);
    EXPECT_EQ(Coins(), 40);
    EXPECT_FALSE(Shown("CoinsAddedPopUp"));
    EXPECT_TRUE(h->Logged("40 coins added successfully"));
    EXPECT_TRUE(h->Logged("40 Coins added successfully"));
}

TEST_F(PagesTest, PreFailPageSaysYouCrashedAndItsButtonsOnlyHideIt) {
    StartKit();
    // The page is opened afresh for each button, so each one is tested on its own.
    for (const char* button : {"CloseBtn", "WatchToContinueBtn", "ContinueBtn"}) {
        PreLFPage::instance->Open();
        Settle(1.2f);
        EXPECT_EQ(Said("PreLFPage/PopUp/Desc"), "You Crashed");
        EXPECT_TRUE(Shown("PreLFPage/PopUp/WatchToContinueBtn"));
        EXPECT_FALSE(Shown("PreLFPage/PopUp/ContinueBtn"));
        if (std::string(button) == "ContinueBtn") {
            // This button is hidden, as checked above, so it cannot be tapped and its handler is
            // called directly.
            PreLFPage::instance->ContinueBtnClick();
        } else {
            ASSERT_TRUE(Tap(std::string("PreLFPage/PopUp/") + button)) << button;
        }
        EXPECT_FALSE(Shown("PreLFPage")) << button;
        // Hiding the page must not load another scene.
        EXPECT_EQ(h->world().activeScene().name(), "KitFirst") << button;
    }
}

}  // namespace
}  // namespace sr::test
