#pragma once
// The games service: signs the player in once per run, shows the leaderboard and
// achievement screens, unlocks an achievement after the listed levels and posts scores.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/LiveInstance.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;

class PlayServicesController : public Behaviour {
  public:
    static void Describe(TypeInfo<PlayServicesController>& t);
    static inline LiveInstance<PlayServicesController> instance;

    std::vector<int> UnlockAchievementsInLvls;
    std::vector<std::string> AchievementIds;  // 10 positions, filled before the first frame
    bool IsCheckedSignIn = false;

    void Awake() override;
    void Start() override;

    void CheckAutoSignIn();
    void SignIn();
    void SignInCallback(bool success);
    void ShowLeaderBoards();
    void ShowAchievements();
    void Check_UnlockAchievement(int LvlNo);
    void SubmitScoreToLB(int score);
};

}  // namespace sr
