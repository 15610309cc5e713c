#pragma once
// A strip that offers one follow of the makers' social pages at a time, each paid once,
// going round those not yet followed.
#include "platform/core/Behaviour.h"
#include "platform/core/LiveInstance.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class Text;

class SocialBtnsController : public Behaviour {
  public:
    static void Describe(TypeInfo<SocialBtnsController>& t);
    static inline LiveInstance<SocialBtnsController> instance;

    ObjPtr<GameObject> FacebookBtn, YoutubeBtn, TwitterBtn, InstagramBtn;
    ObjPtr<Text> FBCoinsTxt, YoutubeCoinsTxt, TwitterCoinsTxt, InstagramCoinsTxt;
    int FBRewardCoins = 0;
    int YoutubeRewardCoins = 0;
    int TwitterRewardCoins = 0;
    int InstagramRewardCoins = 0;
    int BtnType = 0;  // where the rotation stands
    bool IsFoundPossibility = false;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void Open();
    void Close();
    void FacebookBtnClick();
    void YoutubeBtnClick();
    void TwitterBtnClick();
    void InstagramBtnClick();
    // Shows the next platform not yet followed, if any.
    void GetBtnDisplay();

  private:
    bool opening_ = false;
};

}  // namespace sr
