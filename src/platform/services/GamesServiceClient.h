#pragma once
// The games-service client, local stand-in: sign-in (a prompt the first time, silent
// afterwards), the leaderboard and achievement screens, achievement progress and scores
// kept in memory for the run.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sr {

struct GamesServiceConfig {
    static GamesServiceConfig Default() { return {}; }
};

class GamesServiceClient {
  public:
    static void EnableDebugLog(bool on);
    static void Initialize(const GamesServiceConfig& config);
    static void Activate();
    static void SetDefaultLeaderboard(const std::string& id);
    static bool IsAuthenticated();
    // Silent: no prompt, succeeds when the player signed in on this device before.
    static void Authenticate(bool silent, std::function<void(bool)> done);
    static void ShowLeaderboardUI();
    static void ShowAchievementsUI();
    static void ReportProgress(const std::string& id, double percent,
                               std::function<void(bool)> done);
    static void ReportScore(int64_t score, const std::string& leaderboard,
                            std::function<void(bool)> done);

    // What the service holds (tests, the screens).
    static const std::map<std::string, double>& achievements();
    static const std::vector<std::pair<std::string, int64_t>>& scores();
    static int prompts();  // interactive sign-ins asked for
    static void Reset();
};

}  // namespace sr
