#pragma once
// The names of every key the game keeps in the preference store. Stored files and
// other builds of the game use these exact texts, odd spellings included.
#include <string>

namespace sr::PrefKeys {

// Progress
inline constexpr const char* SelectedLevel = "SelectedLevel";
inline constexpr const char* SelectedCar = "SelectedCar";
inline constexpr const char* TotalMoney = "TotalMoney";
inline constexpr const char* LevelsUnlocked = "LevelsUnlocked";
inline constexpr const char* UnlockedLevels = "UnlockedLevels";
inline constexpr const char* UnlockedCar = "UnlockedCar";
inline constexpr const char* videosWatched = "videosWatched";
inline constexpr const char* VideosWatched2 = "VideosWatched2";

// (append, not "text" + string: GCC 12 at -O3 warns falsely about the latter.)
// "true" when bus `n` (1 to 10) is open on the page-list car page.
inline std::string CarUnlocked(int n) {
    return std::string("CarUnlocked").append(std::to_string(n));
}
// "Unlock" or "Lock": the state of bus `n` (1 to 5) on the state-driven car page.
inline std::string CarLockState(int n) { return std::string("c").append(std::to_string(n)); }

// Switches and one-time flags
inline constexpr const char* Tutorial = "Tutorial";
inline constexpr const char* GameSound = "GameSound";
inline constexpr const char* subscribed = "subscribed";
inline constexpr const char* SessionCount = "SessionCount";
inline constexpr const char* IsGotWelcomeGift = "IsGotWelcomeGift";
inline constexpr const char* IsRated = "IsRated";
inline constexpr const char* IsFBShared = "IsFBShared";
inline constexpr const char* FacebookUsed = "FacebookUsed";
inline constexpr const char* TwitterUsed = "TwitterUsed";
inline constexpr const char* YoutubeUsed = "YoutubeUsed";
inline constexpr const char* InstagramUsed = "InstagramUsed";
inline constexpr const char* ScocialBtnType = "ScocialBtnType";
inline constexpr const char* LastShownMGIndex = "LastShownMGIndex";
inline constexpr const char* IsGoogleAuthenticate = "IsGoogleAuthenticate";
inline constexpr const char* EnableFullScreen = "EnableFullScreen";

// The kit keeps its flags as these two texts.
inline constexpr const char* True = "true";
inline constexpr const char* False = "false";

// What a read of a never-written key must give where that is not the plain default
// (0 or ""), so every caller passes the same value.
inline constexpr int LastShownMGIndexAbsent = -1;

}  // namespace sr::PrefKeys
