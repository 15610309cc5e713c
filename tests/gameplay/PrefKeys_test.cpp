// A first run: every key is absent and reads give the values the game relies on.
#include "gameplay/PrefKeys.h"

#include <gtest/gtest.h>

#include <variant>

#include "platform/prefs/PrefStore.h"

namespace sr {
namespace {

struct AbsentCase {
    std::string key;          // the constant or helper
    const char* storedName;   // the exact text in the store
    PrefValue passedDefault;  // what callers pass to the read
    PrefValue expected;
};

const AbsentCase kFirstRun[] = {
    {PrefKeys::SelectedLevel, "SelectedLevel", 0, 0},
    {PrefKeys::SelectedCar, "SelectedCar", 0, 0},
    {PrefKeys::TotalMoney, "TotalMoney", 0, 0},
    {PrefKeys::LevelsUnlocked, "LevelsUnlocked", 0, 0},
    {PrefKeys::UnlockedLevels, "UnlockedLevels", 0, 0},
    {PrefKeys::CarUnlocked(1), "CarUnlocked1", std::string(), std::string()},
    {PrefKeys::CarUnlocked(10), "CarUnlocked10", std::string(), std::string()},
    {PrefKeys::CarLockState(1), "c1", std::string(), std::string()},
    {PrefKeys::CarLockState(5), "c5", std::string(), std::string()},
    {PrefKeys::UnlockedCar, "UnlockedCar", 0, 0},
    {PrefKeys::videosWatched, "videosWatched", 0, 0},
    {PrefKeys::VideosWatched2, "VideosWatched2", 0, 0},
    {PrefKeys::Tutorial, "Tutorial", 0, 0},
    {PrefKeys::GameSound, "GameSound", 0, 0},
    {PrefKeys::subscribed, "subscribed", 0, 0},
    {PrefKeys::SessionCount, "SessionCount", 0, 0},
    {PrefKeys::IsGotWelcomeGift, "IsGotWelcomeGift", std::string(PrefKeys::False),
     std::string("false")},
    {PrefKeys::IsRated, "IsRated", std::string(PrefKeys::False), std::string("false")},
    {PrefKeys::IsFBShared, "IsFBShared", std::string(PrefKeys::False), std::string("false")},
    {PrefKeys::FacebookUsed, "FacebookUsed", std::string(PrefKeys::False), std::string("false")},
    {PrefKeys::TwitterUsed, "TwitterUsed", std::string(PrefKeys::False), std::string("false")},
    {PrefKeys::YoutubeUsed, "YoutubeUsed", std::string(PrefKeys::False), std::string("false")},
    {PrefKeys::InstagramUsed, "InstagramUsed", std::string(PrefKeys::False), std::string("false")},
    {PrefKeys::ScocialBtnType, "ScocialBtnType", 0, 0},
    {PrefKeys::LastShownMGIndex, "LastShownMGIndex", PrefKeys::LastShownMGIndexAbsent, -1},
    {PrefKeys::IsGoogleAuthenticate, "IsGoogleAuthenticate", std::string(PrefKeys::False),
     std::string("false")},
    {PrefKeys::EnableFullScreen, "EnableFullScreen", 0, 0},
};

class FirstRun : public ::testing::Test {
  protected:
    void SetUp() override { Prefs::SetStore(store_.get()); }
    void TearDown() override { Prefs::SetStore(nullptr); }
    std::unique_ptr<PrefStore> store_ = PrefStore::Open(":memory:");
};

PrefValue Read(const std::string& key, const PrefValue& def) {
    if (auto* i = std::get_if<int>(&def)) return Prefs::GetInt(key, *i);
    return Prefs::GetString(key, std::get<std::string>(def));
}

TEST_F(FirstRun, AbsentKeysReadAsTheirFirstRunValues) {
    for (const AbsentCase& c : kFirstRun) {
        SCOPED_TRACE(c.storedName);
        EXPECT_EQ(c.key, c.storedName);
        EXPECT_FALSE(Prefs::HasKey(c.key));
        EXPECT_EQ(Read(c.key, c.passedDefault), c.expected);
    }
    EXPECT_TRUE(store_->All().empty());  // reading never creates a key
}

TEST_F(FirstRun, AKeyWrittenOnceIsPresentWithItsValue) {
    // The tutorial is only tested for presence.
    Prefs::SetInt(PrefKeys::Tutorial, 1);
    EXPECT_TRUE(Prefs::HasKey("Tutorial"));
    Prefs::SetString(PrefKeys::CarUnlocked(1), PrefKeys::True);
    EXPECT_EQ(Prefs::GetString("CarUnlocked1"), "true");
    EXPECT_EQ(Prefs::GetString("CarUnlocked2"), "");
}

}  // namespace
}  // namespace sr
