#pragma once
// The level's heads-up display and the flow of a level around it: the instruction panel
// that opens every level, handing the bus to the player, pause and resume, the clock, the
// traffic-light indicator, the drive and reverse buttons, the add-life popup, the
// level-failed and level-complete pages and the way out through the loading screen. It
// is the main writer of the game state; the rest of the level reads that state.
#include <string>
#include <vector>

#include "gameplay/GameEnums.h"
#include "gameplay/LevelHud.h"
#include "ingame/PauseHold.h"
#include "platform/core/Behaviour.h"
#include "platform/core/LiveInstance.h"
#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;
class Text;
class VehicleController;

class UI_handlerScript : public LevelHud {
  public:
    static void Describe(TypeInfo<UI_handlerScript>& t);

    // the live HUD, set before the first frame
    static inline LiveInstance<UI_handlerScript> Instance;

    ObjPtr<Text> GameplayTimer;  // the level clock
    ObjPtr<Text> Gametask;       // the task line
    // the bus's vehicle controller, looked up before the first frame
    ObjPtr<VehicleController> mscript_RCCref;
    ObjPtr<GameObject> go_HUDbuttons;
    ObjPtr<GameObject> go_CarControls;  // steering and pedals; carries its own canvas
    ObjPtr<GameObject> go_instruction;  // carries PopUpAnimationEffects
    ObjPtr<GameObject> go_tutorial;
    ObjPtr<GameObject> go_AIfollowBar;  // the tailing gauge bar
    ObjPtr<GameObject> _goDrive;        // has an image
    ObjPtr<GameObject> _goReverce;      // has an image
    Sprite SActivedrive;
    Sprite SActivereverse;
    Sprite SdisDrive;
    Sprite SdisReverse;
    ObjPtr<GameObject> RedSignal;
    ObjPtr<GameObject> Greensignal;
    ObjPtr<GameObject> _goPause;  // carries PopUpAnimationEffects
    int min = 0;
    int sec = 0;                  // minutes and seconds last shown
    ObjPtr<GameObject> _SoundOn;  // the pause page's sound button; has an image
    // 0 shown when sound becomes 1, 1 when it becomes 0
    std::vector<Sprite> soundButton;
    int sound = 0;                         // 0 or 1: which sound-button image is up
    ObjPtr<GameObject> _goLevelfailed;     // carries PopUpAnimationEffects
    ObjPtr<GameObject> mg_LifeObj;         // the add-life popup
    ObjPtr<GameObject> go_Levelcompleted;  // carries PopUpAnimationEffects
    ObjPtr<Text> mtMyscore;
    ObjPtr<Text> mtBestScore;
    ObjPtr<GameObject> _goStar1;
    ObjPtr<GameObject> _goStar2;
    ObjPtr<GameObject> _goStar3;
    ObjPtr<Text> _FailReason;  // the level-failed page's line saying what went wrong

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // every HUD and page button, with its own name
    void OnButtonclick(std::string btnName);
    // the add-life popup's buttons
    void OnBtn_Click(std::string BtnName);
    void SetTaskMission();
    void OnShowInstruction();
    void CloseInstruction();
    void ShowTutorial();
    void CloseTutorial();
    void ChangeState();
    void EnableHUDcomponents();
    void DisableHUDcomponents();
    void Enablecontrol();
    void DisableControl();
    void OnPauseClick();
    void OnclosePause();
    void OnResume();
    void SetuiSignal(bool val) override;
    void deacivateSignal() override;
    bool addLifePending() const override;
    void ChangingDrivedotton();
    void ChangingReversebutton();
    void SoundOnbutton();
    // "More" on the failed and pause pages: the kit's more-games page.
    void MoreGames();
    // The sound button's picture (and `sound`) from the sound switch.
    void ShowSoundState();
    void Call_AddLife() override;
    void StopTime();
    void ShowLevelFailed() override;
    void Respawn();
    void ResetAfterVidoe();
    void CallAdd();
    void EnanbleLEvelCompleted() override;
    void ShowLevelcompleted();
    void ShowScore();
    void ShowStarAndScore();
    void OnNextLevelClick();
    void OnRetryClick();
    void OnMenuClick();

  private:
    // What ended the level, for the failed page's words.
    enum class FailCause { Crash, TimeUp, LostCar };
    // the page, the counter, the sound and the page actions of a failed level
    void LevelFailedSequence();
    void HoldUnderExitPrompt();
    void HideAddLife();
    void ShowFailCause();
    VehicleController* PlayerCarController() const;
    void SetCarControl(bool on);
    void StartPageEntry(GameObject* page, eGAME_STATE next);
    void StartPageExit(GameObject* page);
    static void SetSprite(GameObject* go, const Sprite& s);

    PauseHold pauseHold_;             // the bus stands still under the pause page
    bool heldForExitPrompt_ = false;  // play stands under the back key's exit prompt
    bool levelWon_ = false;           // the level end has begun: the result page is the won one

    FailCause failCause_ = FailCause::Crash;
};

}  // namespace sr
