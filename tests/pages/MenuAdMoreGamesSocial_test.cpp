// The menu ad, the more-games strip and the social strip.
#include <gtest/gtest.h>

#include <vector>

#include "PagesFixture.h"
#include "pages/LCMoreGames.h"
#include "pages/MenuAdPage.h"
#include "pages/SocialBtnsController.h"
#include "platform/render/PictureStore.h"
#include "platform/ui/Image.h"

namespace sr::test {
namespace {

TEST_F(PagesTest, MenuAdFadesInAfterItsDelayAndATapOpensItsLink) {
    StartKit();
    // The buffer must match the picture's size: 2 x 2 pixels at 4 bytes each make 16.
    PictureStore::Put("menuad", 2, 2, std::vector<uint8_t>(16, 200));
    Kit().menuAdImg = "menuad";
    Kit().MenuAdLinkTo = "https://lanternfield.example.org/next";
    // The picture's name has to be set on the kit before this, since this call takes it over into
    // the image.
    MenuAdPage::instance->SetMenuAdTexture();
    EXPECT_EQ(h->Get<Image>(Path("MenuAdPage/MenuAdImg"))->sprite().name, "menuad");
    MenuAdPage::instance->Open();
    h->StepSeconds(0.9f);
    // Open does not show the page at once. It is still hidden at 0.9 s and up by 1.1 s.
    EXPECT_FALSE(Shown("MenuAdPage"));
    h->StepSeconds(0.2f);
    EXPECT_TRUE(Shown("MenuAdPage"));
    // 2.2 s after Open the fade has finished, but the page has been up for at most 1.3 s, too
    // short for the close button.
    h->StepSeconds(1.1f);
    EXPECT_NEAR(h->Get<Image>(Path("MenuAdPage/MenuAdImg"))->color().a, 1.0f, 0.01f);
    EXPECT_FALSE(Tap("MenuAdPage/CloseBtn")) << "the close button waits 2.5 s";
    ASSERT_TRUE(Tap("MenuAdPage/MenuAdImg"));
    EXPECT_TRUE(h->Logged("MenuAdLink=https://lanternfield.example.org/next"));
    EXPECT_TRUE(Opened("https://lanternfield.example.org/next"));
    EXPECT_FALSE(Shown("MenuAdPage"));
}

TEST_F(PagesTest, MenuAdCanBeClosedOnceItsButtonIsUp) {
    StartKit();
    MenuAdPage::instance->showMenuAd();
    // showMenuAd stands in for Open here. 3.2 s covers the close button's 2.5 s wait but would not
    // also cover Open's delay of about a second.
    h->StepSeconds(3.2f);
    ASSERT_TRUE(Tap("MenuAdPage/CloseBtn"));
    EXPECT_FALSE(Shown("MenuAdPage"));
    // Closing must not follow the ad's link.
    EXPECT_TRUE(UrlOpener::opened().empty());
}

// Three games configured and their pictures arrived.
void ConfigureThreeGames(AdManager& kit) {
    kit.MgLinkToList = {"https://games.example.org/a", "https://games.example.org/b",
                        "https://games.example.org/c"};
    kit.MgImgList.clear();
    for (int i = 0; i < 3; ++i) {
        std::string name = "mg" + std::to_string(i);
        // One pixel of 4 bytes is enough, as the tests only look at the picture's name.
        PictureStore::Put(name, 1, 1, std::vector<uint8_t>(4, 255));
        kit.MgImgList.push_back(name);
    }
}

std::vector<bool> TilesShown(PagesTest& t, Harness& h) {
    (void)t;
    // activeInHierarchy also takes the parents into account, so with the strip hidden every tile
    // reads false.
    std::vector<bool> out;
    for (int i = 0; i < 3; ++i)
        out.push_back(h.Get(std::string(kPages) + "/LCMoreGames/Tile" + std::to_string(i))
                          ->activeInHierarchy());
    return out;
}

TEST_F(PagesTest, MoreGamesShowsTheNextGameOnEveryOpeningAcrossRestarts) {
    // Carries the stored index from one run to the next by hand. Until storedOnce is set the key
    // is left out altogether, so the first opening really meets a store without it.
    int stored = PrefKeys::LastShownMGIndexAbsent;
    bool storedOnce = false;
    // Starts at the first game when nothing is stored, then moves on by one each time and wraps
    // after the third.
    const int expected[] = {0, 1, 2, 0, 1};
    for (int shown : expected) {
        // A new run of the app on the same store.
        h.reset();
        h = std::make_unique<Harness>();
        Reachability::SetMode(ReachabilityMode::On);
        if (storedOnce) Prefs::SetInt(PrefKeys::LastShownMGIndex, stored);
        StartKit();
        ConfigureThreeGames(Kit());
        LCMoreGames::instance->CreateMGList(3);
        EXPECT_EQ(h->Get<Image>(Path("LCMoreGames/Tile2"))->sprite().name, "mg2");
        Kit().ShowLCMoreGames();
        EXPECT_TRUE(Shown("LCMoreGames"));
        std::vector<bool> want(3, false);
        // The whole row is compared, so besides the right tile being up, the other two must be
        // down.
        want[static_cast<size_t>(shown)] = true;
        EXPECT_EQ(TilesShown(*this, *h), want) << "opening showing " << shown;
        stored = Prefs::GetInt(PrefKeys::LastShownMGIndex, 99);
        storedOnce = true;
        // Takes the strip down through the kit again, after the index of this opening has been
        // read.
        Kit().HideLCMoreGames();
        EXPECT_FALSE(Shown("LCMoreGames"));
    }
}

TEST_F(PagesTest, MoreGamesWithoutPicturesStaysShut) {
    StartKit();
    Kit().MgLinkToList = {"https://games.example.org/a"};
    Kit().MgImgList = {""};
    LCMoreGames::instance->CreateMGList(1);
    Kit().ShowLCMoreGames();
    EXPECT_FALSE(Shown("LCMoreGames"));
}

TEST_F(PagesTest, MoreGamesTileOpensItsLinkAndOnePastTheListDoesNothing) {
    StartKit();
    ConfigureThreeGames(Kit());
    // Leaves three tiles but only two links, so index 2 is a real tile without a link.
    Kit().MgLinkToList.resize(2);
    LCMoreGames::instance->CreateMGList(3);
    // The strip shows the game after the stored one. Storing 0 brings up Tile1, which the tap
    // needs to be visible, and its link is the second in the list.
    Prefs::SetInt(PrefKeys::LastShownMGIndex, 0);
    Kit().ShowLCMoreGames();
    ASSERT_TRUE(Tap("LCMoreGames/Tile1"));
    EXPECT_TRUE(Opened("https://games.example.org/b"));
    LCMoreGames::instance->MGBtnClick(2);
    LCMoreGames::instance->MGBtnClick(-1);
    // Neither the index past the links nor the negative one may have opened anything, so the tap's
    // link is the only one.
    EXPECT_EQ(UrlOpener::opened().size(), 1u);
}

TEST_F(PagesTest, MoreGamesCountsOnlyTheTilesItHas) {
    StartKit();
    ConfigureThreeGames(Kit());
    // Seven games are asked for but only three tiles exist. From the stored 2 the next must wrap
    // to 0; counting to seven would give 3, for which there is no tile.
    LCMoreGames::instance->CreateMGList(7);
    Prefs::SetInt(PrefKeys::LastShownMGIndex, 2);
    Kit().ShowLCMoreGames();
    EXPECT_TRUE(Shown("LCMoreGames/Tile0"));
    EXPECT_EQ(Prefs::GetInt(PrefKeys::LastShownMGIndex, 99), 0);
}

// Which follow button shows after each step.
struct SocialCase {
    const char* name;
    std::vector<const char*> used;  // followed before
    int storedType;                 // -1: absent
    // The button shown on opening and after each tap on the shown one; "" for none.
    std::vector<std::string> shown;
};

void PrintTo(const SocialCase& c, std::ostream* os) { *os << c.name; }

// The order is Facebook, Youtube, Twitter, Instagram, counted from 0. A stored 2 thus starts at
// Twitter and goes round past the end, a 4 is one too far and wraps to Facebook, and a negative
// value also starts there. Buttons already followed are skipped.
const SocialCase kSocial[] = {
    {"FreshStartsWithFacebook", {}, -1, {"Facebook", "Youtube", "Twitter", "Instagram", ""}},
    {"AfterFacebookAndYoutube",
     {PrefKeys::FacebookUsed, PrefKeys::YoutubeUsed},
     -1,
     {"Twitter", "Instagram", ""}},
    {"StoredFourStartsFromFacebook", {}, 4, {"Facebook", "Youtube", "Twitter", "Instagram", ""}},
    {"StoredFourSkipsFollowedFacebook",
     {PrefKeys::FacebookUsed},
     4,
     {"Youtube", "Twitter", "Instagram", ""}},
    {"StoredTwoGoesRound", {}, 2, {"Twitter", "Instagram", "Facebook", "Youtube", ""}},
    {"DamagedStoreStartsFromFacebook", {}, -7, {"Facebook", "Youtube", "Twitter", "Instagram", ""}},
    {"AllFollowed",
     {PrefKeys::FacebookUsed, PrefKeys::YoutubeUsed, PrefKeys::TwitterUsed,
      PrefKeys::InstagramUsed},
     -1,
     {""}},
};

class SocialStrip : public PagesTest, public ::testing::WithParamInterface<SocialCase> {
  protected:
    // Joins the names of all visible buttons, so two showing at once would give something like
    // "FacebookYoutube" and match no expected step.
    std::string ShownButton() {
        std::string out;
        for (const char* p : {"Facebook", "Youtube", "Twitter", "Instagram"})
            if (Shown(std::string("SocialBtns/") + p + "Btn")) out += p;
        return out;
    }
};

TEST_P(SocialStrip, OffersOneFollowAtATimeRoundThoseNotYetUsed) {
    const SocialCase& c = GetParam();
    // The store is filled before StartKit, so the strip finds these values when the kit starts.
    for (const char* key : c.used) Prefs::SetString(key, PrefKeys::True);
    if (c.storedType != -1) Prefs::SetInt(PrefKeys::ScocialBtnType, c.storedType);
    StartKit();
    EXPECT_EQ(ShownButton(), "") << "the strip waits for the kit";
    Kit().ShowSocialBtns();
    Settle();
    for (size_t i = 0; i < c.shown.size(); ++i) {
        // ASSERT stops the test at the first wrong step, since each later one depends on the tap
        // before it.
        ASSERT_EQ(ShownButton(), c.shown[i]) << "step " << i;
        if (c.shown[i].empty()) break;
        ASSERT_TRUE(Tap("SocialBtns/" + c.shown[i] + "Btn")) << c.shown[i];
        Settle();
    }
}

INSTANTIATE_TEST_SUITE_P(Rotation, SocialStrip, ::testing::ValuesIn(kSocial),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(PagesTest, EachFollowPaysItsCoinsOnceTwoSecondsLater) {
    StartKit();
    Kit().ShowSocialBtns();
    Settle();
    EXPECT_EQ(Said("SocialBtns/FacebookBtn/Coins"), "100");
    ASSERT_TRUE(Tap("SocialBtns/FacebookBtn"));
    // The follow is recorded right at the tap, while its coins only come somewhere between 1.5 s
    // and 2.5 s later.
    EXPECT_EQ(Stored(PrefKeys::FacebookUsed), "true");
    h->StepSeconds(1.5f);
    EXPECT_EQ(Coins(), 0);
    h->StepSeconds(1.0f);
    EXPECT_EQ(Coins(), 100);
    Kit().HideSocialBtns();
    EXPECT_FALSE(Shown("SocialBtns"));
    // Facebook was followed, so Youtube came next. Hiding and showing the strip moves on again
    // without a follow, which is why Twitter shows now.
    Kit().ShowSocialBtns();
    EXPECT_TRUE(Shown("SocialBtns/TwitterBtn")) << "the rotation went on past YouTube";
    // Time for a second payment to arrive if the reopened strip had set one off.
    h->StepSeconds(3.0f);
    EXPECT_EQ(Coins(), 100);
}

}  // namespace
}  // namespace sr::test
