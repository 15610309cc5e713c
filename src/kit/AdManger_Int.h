#pragma once
// An older bridge of the kit kept for pages that bind its operations to buttons; apart
// from the rate link and a few log lines its operations do nothing.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/LiveInstance.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;

class AdManger_Int : public Behaviour {
  public:
    static void Describe(TypeInfo<AdManger_Int>& t);
    static inline LiveInstance<AdManger_Int> myScript;

    std::string PackageNameForRate;
    int LevelCount = 0;
    float GPAuthDelay = 0.0f;
    float LCInternelDelay = 0.0f;
    float LFInternelDelay = 0.0f;
    int ScoreToPush = 0;

    void Awake() override;
    void OnDisable() override;

    void Rate_INT();
    void LB_ScorePush(int Score);
    void LC_Ad_INT(int CurrentLevel);
    void LF_Ad_INT(int CurrentLevel);
    void GP_AutoSignIn();
    void HandleauthenticationFailedEvent(std::string obj);
    void HandleauthenticationSucceededEvent(std::string) {}
    void CheckSignInTexture(bool) {}
    void GP_SignIn() {}
    void GP_Authentication() {}
    void Check_GP_Texture() {}
    void Menu_Ad_INT() {}
    void InGame_Ad_INT() {}
    void LC_Delay_Ad_INT() {}
    void LF_Delay_Ad_INT() {}
    void Share_INT() {}
    void Show_Lb() {}
    void Show_Ach() {}
    void Show_MoreGames() {}
    void Check_Achievements() {}
    void PushScore() {}
};

}  // namespace sr
