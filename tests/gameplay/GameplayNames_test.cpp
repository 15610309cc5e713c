// The names that scene files, buttons, messages, delayed calls and tween completions use
// to reach the gameplay behaviours. Each group works on its own classes, so a renamed or
// dropped registration would only show when the scenes meet; this catches it at once.
#include <gtest/gtest.h>

#include "gameplay/LevelData.h"
#include "platform/core/TypeRegistry.h"
#include "support/Harness.h"

namespace sr::test {
namespace {

struct NamedCalls {
    const char* type;
    std::vector<const char*> methods;
};

const NamedCalls kCalls[] = {
    {"LevelManagerScript", {"DelayLC"}},
    {"GameManagerScript", {}},
    {"LevelData", {}},
    {"GAmeplayScript", {"StepInAnim", "StepInAnim1", "Signalfunction"}},
    {"PassengerScript", {"OnCompleteidle", "CheckPaasengerState"}},
    {"AnimationHandler", {}},
    {"Children", {"HideMe"}},
    {"CharacterAnimSelector", {}},
    {"CharacterAnimator", {}},
    {"walkingcharacter", {}},
    {"TrafficSignalController", {}},
    {"Crossline", {}},
    {"CarWheelcolliderTrigger", {}},
    {"AI_behaviourCar", {}},
    {"AI_Followrscript", {}},
    {"ArrowMArk", {}},
    {"DummyPosition", {}},
    {"TyreRotation", {}},
    {"CheckpointEffect", {}},
    {"UI_handlerScript",
     {"OnButtonclick", "OnBtn_Click", "OnShowInstruction", "CloseInstruction", "ShowTutorial",
      "ChangeState", "EnableHUDcomponents", "OnPauseClick", "OnResume", "StopTime", "CallAdd",
      "ShowLevelcompleted", "OnNextLevelClick", "OnRetryClick", "OnMenuClick", "ResetAfterVidoe"}},
    {"TutorialScript", {"Onbuttonclick"}},
    {"CamaraSettings", {"ChangeCamaraFunction", "ChangeCameraAngle", "Frontcam"}},
    {"SmooothFollowCamera", {}},
    {"CameraRenderingScript", {}},
    {"SoundManager", {"ButtonSound", "LevelSelectionPage"}},
    {"AudioManager", {"SoundClick"}},
    {"AudioListenerCheck", {}},
    {"Settings", {"Mute"}},
    {"SoundHandler", {"SoundButtonFunction"}},
    {"MenuPopupAnimationEffect", {"OnPanelFade"}},
    {"PopUpAnimationEffects", {"OnPanelFade"}},
    {"ButtonClickAnimation", {}},
    {"MoveUIBase",
     {"Reverse", "TextFade", "SpriteFade", "OnTextFadeComplete", "OnSpriteFadeComplete",
      "OnTextFadeReverseComplete", "OnSpriteFadeReverseComplete"}},
    {"ButtonAnims", {"CallAllAnims", "ReverseAll"}},
    {"Trackstweener", {}},
    {"MakeTextureAlphaZero", {"FadeOut"}},
    {"pinpongeffects", {}},
    {"AlphaButtonClickMask", {}},
};

TEST(GameplayNames, EveryBehaviourAndItsNamedCallsAreRegistered) {
    for (const auto& c : kCalls) {
        const TypeDesc* d = TypeRegistry::Get().Find(c.type);
        ASSERT_NE(d, nullptr) << c.type;
        EXPECT_TRUE(d->create) << c.type << " cannot be built from scene data";
        for (const char* m : c.methods) EXPECT_NE(d->FindMethod(m), nullptr) << c.type << "." << m;
    }
}

TEST_F(EngineTest, LevelDataReadsNestedObjectivesFromSceneData) {
    ASSERT_EQ(h->LoadScene(R"({"objects": [
      {"name": "Start"}, {"name": "C1"}, {"name": "C2"},
      {"name": "Level1", "components": [{"type": "LevelData", "_LevelTargets": {
        "_levelObjects": [{"_LevelType": "CheckPoint", "_iTargetCount": 2, "_iTimeforLevel": 90},
                          {"_LevelType": 1, "_iTargetCount": 1, "_iTimeforLevel": 45.5}],
        "_StartPOS": {"ref": "Start"},
        "_TargetsOnMap": [{"ref": "C1"}, {"ref": "C2"}]}}]}]})"),
              "");
    auto* data = h->Get<LevelData>("Level1");
    ASSERT_NE(data, nullptr);
    const LevelTargets& t = data->_LevelTargets;
    ASSERT_EQ(t._levelObjects.size(), 2u);
    EXPECT_EQ(t._levelObjects[0]._LevelType, eLEVEL_TYPE::CheckPoint);
    EXPECT_EQ(t._levelObjects[0]._iTargetCount, 2);
    EXPECT_EQ(t._levelObjects[1]._LevelType, eLEVEL_TYPE::Parking);
    EXPECT_FLOAT_EQ(t._levelObjects[1]._iTimeforLevel, 45.5f);
    EXPECT_FLOAT_EQ(t._TimerForLevel, -9999.0f);
    EXPECT_EQ(t._StartPOS.get(), h->Get("Start"));
    ASSERT_EQ(t._TargetsOnMap.size(), 2u);
    EXPECT_EQ(t._TargetsOnMap[1].get(), h->Get("C2"));
}

TEST_F(EngineTest, AnObjectiveWithAnUnknownKindFailsTheLoad) {
    EXPECT_NE(h->LoadScene(R"({"objects": [{"name": "L", "components": [{"type": "LevelData",
      "_LevelTargets": {"_levelObjects": [{"_LevelType": "Racing"}]}}]}]})"),
              "");
}

}  // namespace
}  // namespace sr::test
