// The rate and share prompts, pressed as the player presses them.
#include <gtest/gtest.h>

#include <vector>

#include "PagesFixture.h"
#include "pages/RatePage.h"
#include "pages/SharePage.h"
#include "platform/services/AndroidBridge.h"
#include "platform/services/ServiceKnobs.h"
#include "platform/ui/Button.h"

namespace sr::test {
namespace {

// One row of the star test. The taps are star numbers counted from one, in the order they are
// pressed, while lit is indexed from zero, so lit[0] belongs to star one. When rateShown is false
// the thank-you button is expected in its place.
struct StarCase {
    // Also becomes the last part of the test's name, so it must be unique and hold only letters,
    // digits or underscores.
    const char* name;
    std::vector<int> taps;
    std::vector<bool> lit;  // stars one to five afterwards
    bool rateShown;
};

// GoogleTest finds this by argument lookup and prints the row's name in a failure; without it the
// struct would come out as raw bytes.
void PrintTo(const StarCase& c, std::ostream* os) { *os << c.name; }

// The last tap picks the button, not the highest star: 5 then 2 ends below four and offers thanks,
// while 2 then 4 ends on four and offers the store.
const StarCase kStars[] = {
    // Lower taps do not put out the stars above: three to five stay lit.
    {"FiveThenTwo", {5, 2}, {true, true, true, true, true}, false},
    {"Three", {3}, {true, true, true, false, false}, false},
    {"Four", {4}, {true, true, true, true, false}, true},
    {"Five", {5}, {true, true, true, true, true}, true},
    {"One", {1}, {true, false, false, false, false}, false},
    {"TwoThenFour", {2, 4}, {true, true, true, true, false}, true},
};

class RateStars : public PagesTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(RateStars, LightTheStarsAndOfferTheMatchingButton) {
    StartKit();
    RatePage::instance->Open();
    Settle();
    for (int n : GetParam().taps) ASSERT_TRUE(Tap("RatePage/PopUp/Star" + std::to_string(n)));
    // The star objects are numbered from one and the vector from zero, hence the i + 1 in the
    // path.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Shown("RatePage/PopUp/Star" + std::to_string(i + 1) + "/Fill"),
                  GetParam().lit[static_cast<size_t>(i)])
            << "star " << i + 1;
    EXPECT_EQ(Shown("RatePage/PopUp/RateBtn"), GetParam().rateShown);
    // After a tap just one of the two buttons may show, so this is the exact opposite of the check
    // before it.
    EXPECT_EQ(Shown("RatePage/PopUp/ThankYouBtn"), !GetParam().rateShown);
}

INSTANTIATE_TEST_SUITE_P(Taps, RateStars, ::testing::ValuesIn(kStars),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(PagesTest, RatePageOpensDarkWithTheConfiguredRequest) {
    StartKit();
    EXPECT_FALSE(Shown("RatePage"));
    // Set after the kit has started, so the page passes only if it takes the text up when it opens
    // or later, not at start-up.
    Kit().RateDesc = "Five stars for the bus?";
    RatePage::instance->Open();
    Settle();
    EXPECT_TRUE(Shown("RatePage"));
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(Shown("RatePage/PopUp/Star" + std::to_string(i) + "/Fill"));
    // Neither button is offered until a star has been tapped.
    EXPECT_FALSE(Shown("RatePage/PopUp/RateBtn"));
    EXPECT_FALSE(Shown("RatePage/PopUp/ThankYouBtn"));
    EXPECT_EQ(Said("RatePage/PopUp/Desc"), "Five stars for the bus?");
    // The panel has come down into place.
    EXPECT_NEAR(h->Get(Path("RatePage/PopUp"))->transform()->localPosition().y, 0.0f, 0.5f);
}

TEST_F(PagesTest, RatePageKeepsItsOwnRequestWhenNoneIsConfigured) {
    StartKit();
    // Read before the page opens, to have the laid-out text to compare with.
    std::string laidOut = Said("RatePage/PopUp/Desc");
    RatePage::instance->Open();
    EXPECT_EQ(Said("RatePage/PopUp/Desc"), laidOut);
    // Two empty strings would also be equal, so this keeps the comparison above from passing on
    // nothing.
    EXPECT_FALSE(laidOut.empty());
}

TEST_F(PagesTest, RatingOpensTheStoreAndPaysOnceTwoSecondsLater) {
    StartKit();
    Kit().RateCoins = 300;
    int told = 0;
    Connection c = RatePage::RateSuccessCallBack.Subscribe([&] { ++told; });
    RatePage::instance->Open();
    Settle();
    ASSERT_TRUE(Tap("RatePage/PopUp/Star5"));
    ASSERT_TRUE(Tap("RatePage/PopUp/RateBtn"));
    EXPECT_TRUE(Opened("market://details?id=com.schoolrun.game"));
    EXPECT_EQ(Stored(PrefKeys::IsRated), "true");
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(Shown("RatePage"));
    // The payment is due after two seconds: 1.8 s falls short of it, and 1.8 + 0.4 = 2.2 s is past
    // it. The further five seconds show that it isn't paid again. StartKit() marks the welcome
    // gift as had, which keeps that gift out of these coin counts.
    h->StepSeconds(1.8f);
    EXPECT_EQ(Coins(), 0);
    h->StepSeconds(0.4f);
    EXPECT_EQ(Coins(), 300);
    h->StepSeconds(5.0f);
    EXPECT_EQ(Coins(), 300);
}

TEST_F(PagesTest, RatingWithNoConfiguredRewardOpensTheStoreAndPaysNothing) {
    StartKit();
    Kit().RateCoins = 0;
    RatePage::instance->Open();
    Settle();
    ASSERT_TRUE(Tap("RatePage/PopUp/Star4"));
    ASSERT_TRUE(Tap("RatePage/PopUp/RateBtn"));
    EXPECT_TRUE(Opened("market://details?id=com.schoolrun.game"));
    // Well past the two seconds a configured reward takes, so a late payment would be seen.
    h->StepSeconds(3.0f);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(PagesTest, ThankingRemembersTheAnswerButPaysNothing) {
    StartKit();
    // A reward is configured on purpose: the zero at the end then comes from the thank-you button
    // and not from a missing reward.
    Kit().RateCoins = 300;
    RatePage::instance->Open();
    Settle();
    ASSERT_TRUE(Tap("RatePage/PopUp/Star2"));
    ASSERT_TRUE(Tap("RatePage/PopUp/ThankYouBtn"));
    EXPECT_EQ(Stored(PrefKeys::IsRated), "true");
    EXPECT_FALSE(Shown("RatePage"));
    EXPECT_TRUE(UrlOpener::opened().empty());
    h->StepSeconds(3.0f);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(PagesTest, ClosingTheRatePageLeavesItToComeBack) {
    StartKit();
    RatePage::instance->Open();
    Settle();
    ASSERT_TRUE(Tap("RatePage/PopUp/CloseBtn"));
    EXPECT_FALSE(Shown("RatePage"));
    // Stored() also gives "false" for a key that was never written, so this holds whether the page
    // writes nothing or writes false.
    EXPECT_EQ(Stored(PrefKeys::IsRated), "false");
}

TEST_F(PagesTest, TheSchedulerOpensTheRatePromptAfterAListedLevel) {
    StartKit();
    // Level 3 is on the list and is the level passed to RunActions. The scene sets menuAdDelay to
    // 1.0, so the prompt must still be hidden at 0.9 s and be up at 0.9 + 0.3 = 1.2 s.
    Kit().RatingPopInLevels = {3};
    Kit().RunActions(PageType::LC, 3, 0);
    h->StepSeconds(0.9f);
    EXPECT_FALSE(Shown("RatePage"));
    h->StepSeconds(0.3f);
    EXPECT_TRUE(Shown("RatePage"));
}

// A rate-us button of the game's own: a scene of its own beside the kit.
constexpr const char* kRateButton = R"({"objects": [{"name": "Canvas",
    "components": [{"type": "Canvas", "sortingOrder": 10}],
    "children": [{"name": "RateUs", "components": [
        {"type": "RectTransform", "anchoredPosition": [0, -400], "sizeDelta": [300, 120]},
        {"type": "Image", "sprite": "ui/button", "raycastTarget": true},
        {"type": "Button"}, {"type": "RateBtnHandler"}]}]}]})";

TEST_F(PagesTest, ARateButtonOpensThePromptUntilThePlayerRates) {
    StartKit();
    // The kit object carries KeepAcrossScenes; the test needs the pages to outlive this load too,
    // since it presses them afterwards.
    ASSERT_EQ(h->LoadScene(kRateButton, "Menu"), "");
    h->Step();
    Button* rateUs = h->Get<Button>("Canvas/RateUs");
    ASSERT_TRUE(rateUs->interactable());
    ASSERT_TRUE(Press(h->world(), "Canvas/RateUs"));
    Settle();
    EXPECT_TRUE(Shown("RatePage"));
    ASSERT_TRUE(Tap("RatePage/PopUp/Star1"));
    ASSERT_TRUE(Tap("RatePage/PopUp/ThankYouBtn"));
    // The same button object is read again, so it has to turn grey while it stands in the scene,
    // without a reload.
    EXPECT_FALSE(rateUs->interactable());
    EXPECT_TRUE(h->Logged("Rated: the rate button is done"));
}

TEST_F(PagesTest, ARateButtonMadeAfterRatingIsGreyAndIgnoresTaps) {
    StartKit();
    // Stored before the button's scene is loaded, so the button meets the answer when it is made.
    Prefs::SetString(PrefKeys::IsRated, PrefKeys::True);
    ASSERT_EQ(h->LoadScene(kRateButton, "Menu"), "");
    h->Step();
    EXPECT_FALSE(h->Get<Button>("Canvas/RateUs")->interactable());
    // The result of the press is left unchecked; what counts is that the page stays hidden.
    Press(h->world(), "Canvas/RateUs");
    Settle();
    EXPECT_FALSE(Shown("RatePage"));
}

TEST_F(PagesTest, ShareCloseButtonComesUpOnlyAfterTwoAndAHalfSeconds) {
    StartKit();
    SharePage::instance->Open();
    // 2.3 s is just short of the 2.5 s delay, so the tap must be refused and the page must stay.
    // One second more makes 3.3 s, which also leaves time for the button to reach its full scale.
    h->StepSeconds(2.3f);
    EXPECT_FALSE(Tap("SharePage/PopUp/CloseBtn")) << "pressable before 2.5 s";
    EXPECT_TRUE(Shown("SharePage"));
    h->StepSeconds(1.0f);
    EXPECT_NEAR(h->Get(Path("SharePage/PopUp/CloseBtn"))->transform()->localScale().x, 1.0f, 0.05f);
    ASSERT_TRUE(Tap("SharePage/PopUp/CloseBtn"));
    EXPECT_FALSE(Shown("SharePage"));
    EXPECT_EQ(Stored(PrefKeys::IsFBShared), "false");
}

TEST_F(PagesTest, SharingAsksTheActivityAndPaysOnceTwoSecondsLater) {
    StartKit();
    Kit().ShareCoins = 120;
    Kit().ShareDesc = "Share the ride!";
    SharePage::instance->Open();
    Settle();
    EXPECT_EQ(Said("SharePage/PopUp/Desc"), "Share the ride!");
    ASSERT_TRUE(Tap("SharePage/PopUp/ShareBtn"));
    EXPECT_EQ(Stored(PrefKeys::IsFBShared), "true");
    EXPECT_FALSE(Shown("SharePage"));
    int shares = 0;
    // Matches on the method name alone, so the class in front and the arguments behind it don't
    // matter.
    for (const std::string& call : AndroidBridge::calls())
        if (call.find(".FBShare(") != std::string::npos) ++shares;
    EXPECT_EQ(shares, 1);
    h->StepSeconds(1.8f);
    EXPECT_EQ(Coins(), 0);
    // At 1.8 + 5.0 = 6.8 s the total is still one reward of 120, which rules out a second payment.
    h->StepSeconds(5.0f);
    EXPECT_EQ(Coins(), 120);
}

TEST_F(PagesTest, ASharePageReopenedAfterAQuickShareStillGetsItsCloseButton) {
    ServiceKnobs::Get().autoClose = true;  // the share sheet goes as it came
    StartKit();
    SharePage::instance->Open();
    Settle();
    // Pressed after only 0.6 s, while the first opening's 2.5 s wait for the close button is still
    // running. The second opening must start a wait of its own.
    ASSERT_TRUE(Tap("SharePage/PopUp/ShareBtn"));
    SharePage::instance->Open();
    h->StepSeconds(3.5f);
    ASSERT_TRUE(Tap("SharePage/PopUp/CloseBtn"));
}

}  // namespace
}  // namespace sr::test
