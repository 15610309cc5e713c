// The page-list menu of the game's own scene "Menu": its pages, the level locks, the bus
// page's unlocking and what each stored key reads on a first launch, pressed as a finger
// would press them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/RewardedVideo.h"
#include "gameplay/Sharing.h"
#include "gameplay/StaticVAriables.h"
#include "menus/pagelist/CarSelection.h"
#include "menus/pagelist/LevelSelection.h"
#include "menus/pagelist/MenuManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "support/Harness.h"
#include "support/UiHarness.h"

namespace sr::test {
namespace {

constexpr const char* kPages = "MenuCanvas/Pages/";
constexpr const char* kCars = "MenuCanvas/Pages/CarSelection/";
constexpr const char* kLevels = "MenuCanvas/Pages/LevelSelection/";

// Answers every share as the kit would after the player shared.
class SharesAlways : public Sharing::Provider {
  public:
    void Share(const std::string& purpose, Sharing::Done done) override {
        last = purpose;
        // Answers within the call itself, so any delay a test sees afterwards comes from the menu
        // and not from the kit.
        done(true);
    }
    std::string last;
};

// Answers each video request with the next answer of its list, as the kit would.
class VideoAnswers : public RewardedVideo::Provider {
  public:
    explicit VideoAnswers(std::vector<bool> a) : answers(std::move(a)) {}
    void Show(const std::string&, RewardedVideo::Done done) override {
        bool watched = next < answers.size() && answers[next];
        ++next;
        done(watched);
    }
    std::vector<bool> answers;
    size_t next = 0;
};

// Gives the tests short names for pressing, reading and opening pages. One harness serves the
// whole test, so stored values survive a second Open.
class PageListMenu : public EngineTest {
  protected:
    void Open() {
        ASSERT_EQ(h->LoadSceneByName("Menu"), "");
        h->Step();
    }
    bool Shown(const std::string& path) { return IsActive(h->world(), path); }
    bool PagePress(const std::string& path) {
        // The frame is stepped whether or not the press landed, and the result tells the caller if
        // it did.
        bool ok = Press(h->world(), path);
        h->Step();
        return ok;
    }
    std::string Coins() { return TextOf(h->world(), "MenuCanvas/TopBar/CoinBox/Coins"); }
    std::string scene() { return h->world().activeScene().name(); }
    PrefStore& prefs() { return h->prefs(); }
    CarSelection* cars() { return CarSelection::instance.get(); }
    LevelSelection* LevelPage() {
        return h->Get<LevelSelection>("MenuCanvas/Pages/LevelSelection");
    }
    // Opens the bus page on bus `bus` by pressing its arrows.
    void OpenBusPage(int bus) {
        ASSERT_TRUE(PagePress(std::string(kPages) + "MainMenu/Play"));
        ASSERT_TRUE(Shown(std::string(kPages) + "CarSelection"));
        // Starts from the bus the page opened on and only ever presses forward, so the wanted bus
        // must not lie before the stored one. The check after the loop catches arrows that moved
        // too far or not at all.
        for (int i = cars()->CurIndex; i < bus; ++i)
            ASSERT_TRUE(PagePress(std::string(kCars) + "Next"));
        ASSERT_EQ(cars()->CurIndex, bus);
    }
    // Counts captured warnings that contain the text, which lets tests demand exactly one and so
    // notice repeated lines too.
    int Warnings(const std::string& text) {
        int n = 0;
        for (const LogLine& l : Log::Captured())
            if (l.level == LogLevel::Warning && l.text.find(text) != std::string::npos) ++n;
        return n;
    }
};

TEST_F(PageListMenu, AFirstLaunchShowsTheMainPageAndStoresEachPagesDefaults) {
    Open();
    EXPECT_TRUE(Shown(std::string(kPages) + "MainMenu"));
    for (const char* p : {"CarSelection", "LevelSelection", "Store", "Settings"})
        EXPECT_FALSE(Shown(std::string(kPages) + p)) << p;
    EXPECT_EQ(Coins(), "0");
    EXPECT_TRUE(Shown("MenuBus"));
    EXPECT_FALSE(Shown("AllBuses"));
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(prefs().GetInt("subscribed", -1), 0);
    EXPECT_TRUE(Shown(std::string(kPages) + "MainMenu/Subscribe/YouTubeBtn"));
    EXPECT_FALSE(Shown(std::string(kPages) + "MainMenu/Subscribe/watchVideoBtn"));

    ASSERT_TRUE(PagePress(std::string(kPages) + "MainMenu/Play"));
    // Opening the bus page is what stores these: the first bus is selected and unlocked, and
    // nothing is written for the second.
    EXPECT_EQ(prefs().GetInt("SelectedCar"), 1);
    EXPECT_EQ(prefs().GetString("CarUnlocked1"), "true");
    EXPECT_FALSE(prefs().HasKey("CarUnlocked2"));
    // The bus page shows its own buses, not the menu's.
    EXPECT_FALSE(Shown("MenuBus"));
    EXPECT_TRUE(Shown("AllBuses/Bus1"));
    EXPECT_FALSE(Shown("AllBuses/Bus2"));
    EXPECT_TRUE(Shown(std::string(kCars) + "PlayButton"));
    EXPECT_FALSE(Shown(std::string(kCars) + "Lock"));

    ASSERT_TRUE(PagePress(std::string(kCars) + "PlayButton"));
    EXPECT_TRUE(Shown(std::string(kPages) + "LevelSelection"));
    EXPECT_EQ(prefs().GetInt("LevelsUnlocked"), 1);
    EXPECT_TRUE(Shown(std::string(kLevels) + "Set1"));
    EXPECT_FALSE(Shown(std::string(kLevels) + "Set2"));
    // Read while the second group is hidden, so the labels must be filled in for both groups and
    // not only for the visible one.
    EXPECT_EQ(TextOf(h->world(), std::string(kLevels) + "Set2/Level17/Label"), "17");
}

// Winning a level and pressing "Next" brings the player back here with the level page
// up and the next level open.
TEST_F(PageListMenu, AfterAWonLevelTheMenuOpensOnItsLevelPage) {
    prefs().SetInt("LevelsUnlocked", 2);
    // Set before the scene is opened, since the menu chooses its first page from it while
    // starting.
    StaticVAriables::mGameState = eGAME_STATE::LevelComplete;
    Open();
    EXPECT_TRUE(Shown(std::string(kPages) + "LevelSelection"));
    EXPECT_FALSE(Shown(std::string(kPages) + "MainMenu"));
    // The state is used up by the opening, so it no longer stands at LevelComplete afterwards.
    EXPECT_EQ(StaticVAriables::mGameState, eGAME_STATE::None);
    // With two levels unlocked the lock on level 2 is gone and the one on level 3 remains.
    EXPECT_FALSE(Shown(std::string(kLevels) + "Set1/Level2/Lock"));
    EXPECT_TRUE(Shown(std::string(kLevels) + "Set1/Level3/Lock"));
}

TEST_F(PageListMenu, TheStartPageAskedForIsShown) {
    // A static setting, so it has to be in place before the scene starts.
    MenuManager::DefaultMenu = Menu::Store;
    Open();
    EXPECT_TRUE(Shown(std::string(kPages) + "Store"));
    ASSERT_TRUE(PagePress(std::string(kPages) + "Store/Back"));
    EXPECT_TRUE(Shown(std::string(kPages) + "MainMenu"));
}

struct LockCase {
    // Number of unlocked levels in the store, which is also the newest open level.
    int open;
    bool secondSet;
};

class LevelLocks : public PageListMenu, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LevelLocks, OnlyTheOpenLevelsAreUnlockedAndTheNewestIsInView) {
    const LockCase& c = GetParam();
    prefs().SetInt("LevelsUnlocked", c.open);
    MenuManager::DefaultMenu = Menu::LevelSelection;
    Open();
    EXPECT_EQ(Shown(std::string(kLevels) + "Set2"), c.secondSet);
    EXPECT_EQ(Shown(std::string(kLevels) + "Set1"), !c.secondSet);
    LevelSelection* page = LevelPage();
    ASSERT_NE(page, nullptr);
    // Stops the test before the loop if the list has another length, because the loop indexes all
    // 25 entries.
    ASSERT_EQ(page->Lock.size(), 25u);
    // Levels count from 1 and the list from 0. With 9 open, the lock at index 8 (level 9) is off
    // and the one at index 9 (level 10) is on.
    for (int n = 1; n <= 25; ++n)
        EXPECT_EQ(page->Lock[n - 1]->activeSelf(), n > c.open) << "level " << n;
}

// The counts 9 and 10 lie on either side of the border between the two groups, and 1 and 25 are
// the two ends of the range.
INSTANTIATE_TEST_SUITE_P(OpenCounts, LevelLocks,
                         ::testing::Values(LockCase{1, false}, LockCase{9, false},
                                           LockCase{10, true}, LockCase{25, true}),
                         [](const auto& i) { return "Open" + std::to_string(i.param.open); });

TEST_F(PageListMenu, AnOpenLevelStartsInTheVillageAndALockedOneDoesNothing) {
    prefs().SetInt("LevelsUnlocked", 3);
    MenuManager::DefaultMenu = Menu::LevelSelection;
    Open();
    ASSERT_TRUE(PagePress(std::string(kLevels) + "Set1/Level4"));  // under its lock
    // One past the last of the 25 levels. No button leads there, so the method is called directly
    // and has to refuse by itself.
    LevelPage()->SelectLevel(26);
    h->Step();
    EXPECT_EQ(scene(), "Menu");
    EXPECT_FALSE(prefs().HasKey("SelectedLevel"));

    ASSERT_TRUE(PagePress(std::string(kLevels) + "Set1/Level3"));
    EXPECT_EQ(prefs().GetInt("SelectedLevel"), 3);
    // The level's scene is only noted here; the scene that actually opens is the loading scene.
    EXPECT_EQ(StaticVAriables::_SceneToLoad, "Village1");
    EXPECT_EQ(scene(), "LoadingScene");
}

TEST_F(PageListMenu, TheSetArrowsSwitchBetweenTheTwoGroups) {
    // With nothing stored just level 1 is open, so the page comes up on the first group and the
    // arrow has somewhere to go.
    MenuManager::DefaultMenu = Menu::LevelSelection;
    Open();
    ASSERT_TRUE(PagePress(std::string(kLevels) + "NextSet"));
    EXPECT_TRUE(Shown(std::string(kLevels) + "Set2"));
    EXPECT_FALSE(Shown(std::string(kLevels) + "Set1"));
    ASSERT_TRUE(PagePress(std::string(kLevels) + "PreviousSet"));
    EXPECT_TRUE(Shown(std::string(kLevels) + "Set1"));
}

struct BuyCase {
    const char* name;
    // Added to the bus's price to get the balance, so the cases hold even if the price in the
    // scene changes.
    int coinsOverPrice;
    bool bought;
};

class BuyingABus : public PageListMenu, public ::testing::WithParamInterface<BuyCase> {};

// Bus 3 is bought by pressing its price badge.
TEST_P(BuyingABus, TakesThePriceOnlyWhenTheBalanceCoversIt) {
    const BuyCase& c = GetParam();
    Open();
    OpenBusPage(3);
    // Prices are listed from index 0, so bus 3 is at index 2.
    const int price = cars()->CarPrices[2];
    // A price of zero would make the purchase succeed without showing that anything was taken.
    ASSERT_GT(price, 0);
    // Written after the page is open, so the purchase has to read the balance at the moment of the
    // press.
    prefs().SetInt("TotalMoney", price + c.coinsOverPrice);
    EXPECT_TRUE(Shown(std::string(kCars) + "Lock"));
    EXPECT_EQ(TextOf(h->world(), std::string(kCars) + "PricePatch/Price"), std::to_string(price));
    ASSERT_TRUE(PagePress(std::string(kCars) + "PricePatch"));
    EXPECT_EQ(prefs().GetString("CarUnlocked3") == "true", c.bought);
    // A purchase leaves only what lay above the price; a refused one leaves the balance whole,
    // here the price less one coin.
    EXPECT_EQ(prefs().GetInt("TotalMoney"), c.bought ? c.coinsOverPrice : price + c.coinsOverPrice);
    EXPECT_EQ(Shown(std::string(kCars) + "PlayButton"), c.bought);
    EXPECT_EQ(Shown(std::string(kCars) + "Lock"), !c.bought);
    EXPECT_EQ(Shown(std::string(kCars) + "PricePatch"), !c.bought);
    // In the refused case the label still shows 0 although the store holds more: the balance was
    // changed behind the menu's back, and a refused purchase does not redraw it.
    EXPECT_EQ(Coins(), std::to_string(c.bought ? c.coinsOverPrice : 0));
}

INSTANTIATE_TEST_SUITE_P(Balances, BuyingABus,
                         ::testing::Values(BuyCase{"ExactlyThePrice", 0, true},
                                           BuyCase{"OneCoinShort", -1, false}),
                         [](const auto& i) { return std::string(i.param.name); });

// Forwards to a store and, once armed, lets another game buy bus 3 on the same file the
// moment this game first looks whether bus 3 is open or starts to write.
class RacingStore : public PrefStore {
  public:
    explicit RacingStore(PrefStore& inner) : inner_(inner) {}
    int price = 0;
    bool armed = false;
    int GetInt(const std::string& k, int d) override { return inner_.GetInt(k, d); }
    float GetFloat(const std::string& k, float d) override { return inner_.GetFloat(k, d); }
    std::string GetString(const std::string& k, const std::string& d) override {
        if (k == "CarUnlocked3") OtherGameBuys();
        return inner_.GetString(k, d);
    }
    bool HasKey(const std::string& k) override { return inner_.HasKey(k); }
    void SetInt(const std::string& k, int v) override { inner_.SetInt(k, v); }
    void SetFloat(const std::string& k, float v) override { inner_.SetFloat(k, v); }
    void SetString(const std::string& k, const std::string& v) override { inner_.SetString(k, v); }
    std::vector<PrefEntry> All() override { return inner_.All(); }
    const std::string& path() const override { return inner_.path(); }
    bool WriteGroup(std::function<void()> writes) override {
        OtherGameBuys();
        return inner_.WriteGroup(std::move(writes));
    }
    bool Flush() override { return inner_.Flush(); }
    const std::string& notSavingReason() const override { return inner_.notSavingReason(); }

  private:
    void OtherGameBuys() {
        if (!armed) return;
        armed = false;
        inner_.SetInt("TotalMoney", inner_.GetInt("TotalMoney") - price);
        inner_.SetString("CarUnlocked3", "true");
    }

    PrefStore& inner_;
};

// Two games on one save file buying the same bus: whichever pays second finds it open and
// pays nothing.
TEST_F(PageListMenu, ABusTheOtherGameBoughtMeanwhileIsNotPaidForAgain) {
    Open();
    OpenBusPage(3);
    const int price = cars()->CarPrices[2];
    prefs().SetInt("TotalMoney", 2 * price + 5);
    RacingStore racing(prefs());
    racing.price = price;
    racing.armed = true;
    Prefs::SetStore(&racing);
    const bool pressed = PagePress(std::string(kCars) + "PricePatch");
    Prefs::SetStore(&prefs());
    ASSERT_TRUE(pressed);
    EXPECT_FALSE(racing.armed);
    EXPECT_EQ(prefs().GetInt("TotalMoney"), price + 5) << "bus 3 was paid for twice";
    EXPECT_EQ(prefs().GetString("CarUnlocked3"), "true");
    EXPECT_TRUE(Shown(std::string(kCars) + "PlayButton"));
}

// Bus 2 opens by sharing: it shows its share button and a lock, never a price; a locked
// bus after an open one shows the lock again.
TEST_F(PageListMenu, TheSecondBusShowsItsShareButtonAndEveryLockedBusItsLock) {
    Open();
    OpenBusPage(2);
    EXPECT_TRUE(Shown(std::string(kCars) + "Fshare"));
    EXPECT_TRUE(Shown(std::string(kCars) + "Lock"));
    EXPECT_FALSE(Shown(std::string(kCars) + "PricePatch"));
    EXPECT_FALSE(Shown(std::string(kCars) + "PlayButton"));
    ASSERT_TRUE(PagePress(std::string(kCars) + "Next"));
    EXPECT_FALSE(Shown(std::string(kCars) + "Fshare"));
    EXPECT_TRUE(Shown(std::string(kCars) + "PricePatch"));
    EXPECT_TRUE(Shown(std::string(kCars) + "Lock"));
    ASSERT_TRUE(PagePress(std::string(kCars) + "Previous"));
    ASSERT_TRUE(PagePress(std::string(kCars) + "Previous"));
    EXPECT_EQ(cars()->CurIndex, 1);
    EXPECT_FALSE(Shown(std::string(kCars) + "Lock"));
    // Bus 1 is the first: no arrow leads further back; the last has none onward.
    EXPECT_FALSE(Shown(std::string(kCars) + "Previous"));
    EXPECT_TRUE(Shown(std::string(kCars) + "Next"));
    for (int i = 1; i < CarSelection::kBusCount; ++i)
        ASSERT_TRUE(PagePress(std::string(kCars) + "Next"));
    EXPECT_EQ(cars()->CurIndex, CarSelection::kBusCount);
    EXPECT_FALSE(Shown(std::string(kCars) + "Next"));
    EXPECT_TRUE(Shown(std::string(kCars) + "Previous"));
}

TEST_F(PageListMenu, WithoutTheKitAShareFailsWithOneLineAndOpensNothing) {
    Open();
    OpenBusPage(2);
    ASSERT_TRUE(PagePress(std::string(kCars) + "Fshare"));
    // Longer than the one second a successful share takes to open the bus, so a late unlock would
    // be seen here.
    h->StepSeconds(1.5f);
    EXPECT_FALSE(prefs().HasKey("CarUnlocked2"));
    EXPECT_EQ(Warnings("sharing is not available"), 1);
    EXPECT_TRUE(Shown(std::string(kCars) + "Fshare"));
}

TEST_F(PageListMenu, ASharedGameOpensTheSecondBusASecondLaterAndItCanBePlayed) {
    SharesAlways kit;
    // The provider is set for the whole program, and this one is a local of the test, so it is
    // withdrawn again at the end.
    Sharing::SetProvider(&kit);
    Open();
    OpenBusPage(2);
    ASSERT_TRUE(PagePress(std::string(kCars) + "Fshare"));
    EXPECT_EQ(kit.last, "bus 2");
    // The kit has already said yes, but the bus must not open before the delay has passed.
    EXPECT_FALSE(prefs().HasKey("CarUnlocked2"));
    // Just over the one-second delay.
    h->StepSeconds(1.1f);
    EXPECT_EQ(prefs().GetString("CarUnlocked2"), "true");
    EXPECT_FALSE(Shown(std::string(kCars) + "Fshare"));
    EXPECT_FALSE(Shown(std::string(kCars) + "Lock"));
    // Unlocking must also bring up the play button on the page already showing, without leaving
    // and coming back.
    ASSERT_TRUE(PagePress(std::string(kCars) + "PlayButton"));
    EXPECT_EQ(prefs().GetInt("SelectedCar"), 2);
    EXPECT_TRUE(Shown(std::string(kPages) + "LevelSelection"));
    Sharing::SetProvider(nullptr);
}

struct StoredCase {
    const char* name;
    const char* key;
    int stored;
    // The value the page works with after limiting the stored one to its range.
    int readAs;
};

class OutOfRange : public PageListMenu, public ::testing::WithParamInterface<StoredCase> {};

// A damaged store is read as the nearest valid value, once warned about and left as it
// is.
TEST_P(OutOfRange, IsReadAsTheNearestValidValueWithOneWarning) {
    const StoredCase& c = GetParam();
    prefs().SetInt(c.key, c.stored);
    Open();
    ASSERT_TRUE(PagePress(std::string(kPages) + "MainMenu/Play"));
    // Compared as text. The selected bus can be seen as soon as the bus page is up, whereas the
    // level count is read on the page after it, so that branch needs one more press.
    if (std::string(c.key) == "SelectedCar") {
        EXPECT_EQ(cars()->CurIndex, c.readAs);
    } else {
        ASSERT_TRUE(PagePress(std::string(kCars) + "PlayButton"));
        EXPECT_EQ(LevelPage()->unlockedLevels, c.readAs);
    }
    // The damaged value is limited on reading only and never written back.
    EXPECT_EQ(prefs().GetInt(c.key), c.stored);
    // Exactly one line, so reading the same bad key again must not repeat the warning.
    EXPECT_EQ(Warnings(std::string("Stored \"") + c.key + "\""), 1);
}

// The rows lie below and above each range. Buses are limited to 1 to 10 and levels to 1 to 26, one
// more than the 25 levels that can be played.
INSTANTIATE_TEST_SUITE_P(Keys, OutOfRange,
                         ::testing::Values(StoredCase{"BusZero", "SelectedCar", 0, 1},
                                           StoredCase{"BusEleven", "SelectedCar", 11, 10},
                                           StoredCase{"NoLevel", "LevelsUnlocked", 0, 1},
                                           StoredCase{"FarTooMany", "LevelsUnlocked", 900, 26}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(PageListMenu, TheSubscribeRewardIsPaidOnlyForASubscriptionAndEachTime) {
    Open();
    // No kit is set yet, so the press lands but the request fails: nothing is paid and the button
    // stays for the second try below.
    ASSERT_TRUE(PagePress(std::string(kPages) + "MainMenu/Subscribe/YouTubeBtn"));
    EXPECT_EQ(prefs().GetInt("TotalMoney"), 0);  // nobody could subscribe
    EXPECT_EQ(prefs().GetInt("subscribed"), 0);

    SharesAlways kit;
    Sharing::SetProvider(&kit);
    ASSERT_TRUE(PagePress(std::string(kPages) + "MainMenu/Subscribe/YouTubeBtn"));
    // The balance was 0 before, so this is the reward itself, and the label in the top bar has to
    // follow it at once.
    EXPECT_EQ(prefs().GetInt("TotalMoney"), 500);
    EXPECT_EQ(prefs().GetInt("subscribed"), 1);
    EXPECT_EQ(Coins(), "500");
    EXPECT_FALSE(Shown(std::string(kPages) + "MainMenu/Subscribe/YouTubeBtn"));
    EXPECT_TRUE(Shown(std::string(kPages) + "MainMenu/Subscribe/watchVideoBtn"));
    Sharing::SetProvider(nullptr);

    // On every later visit the video button shows instead.
    Open();
    EXPECT_FALSE(Shown(std::string(kPages) + "MainMenu/Subscribe/YouTubeBtn"));
    EXPECT_TRUE(Shown(std::string(kPages) + "MainMenu/Subscribe/watchVideoBtn"));
}

// The free-coins button pays for every video watched to end, and only for those; a video
// not shown or skipped leaves the button ready for the next try.
TEST_F(PageListMenu, FreeCoinsPaysForEachVideoWatchedToTheEnd) {
    prefs().SetInt("subscribed", 1);
    prefs().SetInt("TotalMoney", 10);
    Open();
    const std::string button = std::string(kPages) + "MainMenu/Subscribe/watchVideoBtn";
    ASSERT_TRUE(Shown(button));
    VideoAnswers kit({false, true, true});
    RewardedVideo::SetProvider(&kit);
    ASSERT_TRUE(PagePress(button));
    EXPECT_EQ(prefs().GetInt("TotalMoney"), 10);
    ASSERT_TRUE(PagePress(button));
    EXPECT_EQ(prefs().GetInt("TotalMoney"), 60);
    EXPECT_EQ(Coins(), "60");
    ASSERT_TRUE(PagePress(button));
    EXPECT_EQ(prefs().GetInt("TotalMoney"), 110);
    EXPECT_EQ(kit.next, 3u);
    RewardedVideo::SetProvider(nullptr);
}

// The store's own offer pays like the main page's free coins.
TEST_F(PageListMenu, TheStoresFreeCoinsPayForAWatchedVideo) {
    prefs().SetInt("TotalMoney", 10);
    MenuManager::DefaultMenu = Menu::Store;
    Open();
    VideoAnswers kit({false, true});
    RewardedVideo::SetProvider(&kit);
    const std::string button = std::string(kPages) + "Store/Panel/FreeCoins";
    ASSERT_TRUE(PagePress(button));
    EXPECT_EQ(prefs().GetInt("TotalMoney"), 10);
    ASSERT_TRUE(PagePress(button));
    EXPECT_EQ(prefs().GetInt("TotalMoney"), 60);
    EXPECT_EQ(Coins(), "60");
    RewardedVideo::SetProvider(nullptr);
}

}  // namespace
}  // namespace sr::test
