#include "menus/statedriven/MenuHAndler.h"

#include "gameplay/StaticVAriables.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Statics.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "shared/MenuPopupAnimationEffect.h"

namespace sr {

SR_STATIC_RESET(MenuHAndler::Instance.reset())

namespace {
using MS = eMENU_STATE;
// The settings page opens once the main page has gone.
constexpr float kSettingsAfter = 1.0f;
constexpr float kMenuAfterSettings = 0.75f;
}  // namespace

void MenuHAndler::Describe(TypeInfo<MenuHAndler>& t) {
    t.field("_goMenuPage", &MenuHAndler::_goMenuPage)
        .field("_goSettings", &MenuHAndler::_goSettings)
        .field("_goSoundOn", &MenuHAndler::_goSoundOn)
        .field("Soundbuttons", &MenuHAndler::Soundbuttons)
        .field("sound", &MenuHAndler::sound)
        .method("Onbuttonclick", &MenuHAndler::Onbuttonclick)
        .method("ShowMenupage", &MenuHAndler::ShowMenupage)
        .method("CloseMenupage", &MenuHAndler::CloseMenupage)
        .method("ShowSettingsPage", &MenuHAndler::ShowSettingsPage)
        .method("CloseSettingsPage", &MenuHAndler::CloseSettingsPage)
        .method("OnHomeClick", &MenuHAndler::OnHomeClick)
        .method("OnPLayclick", &MenuHAndler::OnPLayclick)
        .method("soundButtonFunction", &MenuHAndler::soundButtonFunction)
        .method("OnLeaderBoardClick", &MenuHAndler::OnLeaderBoardClick)
        .method("OnAchivementClick", &MenuHAndler::OnAchivementClick)
        .method("OnsignInClick", &MenuHAndler::OnsignInClick)
        .method("ShareBtnClicked", &MenuHAndler::ShareBtnClicked);
}

// The main page's buttons work from the first frame, while the page is still growing.
void MenuHAndler::Awake() {
    StaticVAriables::mCurrentScene = eSCENE_STATE::Menu;
    StaticVAriables::mMenuState = MS::Menu;
    Instance = this;
    ShowMenupage();
}

void MenuHAndler::OnEnable() {
    if (!Instance) Instance = this;
}

void MenuHAndler::OnDisable() { Instance.reset(); }

void MenuHAndler::Onbuttonclick(std::string name) {
    const float delay = StaticVAriables::_FbuttonClickDelay;
    switch (StaticVAriables::mMenuState) {
        case MS::Menu:
            if (name == "Play") {
                StaticVAriables::mMenuState = MS::None;
                OnPLayclick();
            } else if (name == "Settings") {
                StaticVAriables::mMenuState = MS::None;
                Invoke("CloseMenupage", delay);
                Invoke("ShowSettingsPage", kSettingsAfter);
            }
            break;
        case MS::Settings:
            if (name == "Home") {
                StaticVAriables::mMenuState = MS::None;
                Invoke("OnHomeClick", delay);
            } else if (name == "SoundOn") {
                soundButtonFunction();
            }
            break;
        default:
            break;
    }
}

void MenuHAndler::ShowMenupage() {
    MenuPopupAnimationEffect::Open(*this, _goMenuPage.get(), MS::Menu);
}

void MenuHAndler::CloseMenupage() { MenuPopupAnimationEffect::Close(*this, _goMenuPage.get()); }

void MenuHAndler::ShowSettingsPage() {
    StaticVAriables::mMenuState = MS::None;
    MenuPopupAnimationEffect::Open(*this, _goSettings.get(), MS::Settings);
    soundButtonFunction();
}

void MenuHAndler::CloseSettingsPage() { MenuPopupAnimationEffect::Close(*this, _goSettings.get()); }

void MenuHAndler::OnHomeClick() {
    CloseSettingsPage();
    Invoke("ShowMenupage", kMenuAfterSettings);
}

void MenuHAndler::OnPLayclick() {
    StaticVAriables::_SceneToLoad = "LevelSelection";
    if (World* w = gameObject()->world()) w->sceneManager().LoadScene("LoadingScene");
}

// Only the icon and `sound` change; the volume belongs to the sound switches.
void MenuHAndler::soundButtonFunction() {
    const size_t icon = sound != 0 ? 0 : 1;
    sound = static_cast<int>(icon);
    Image* img = _goSoundOn ? _goSoundOn->GetComponent<Image>() : nullptr;
    if (img && icon < Soundbuttons.size()) img->setSprite(Soundbuttons[icon]);
}

void MenuHAndler::OnLeaderBoardClick() { Log::Info("LeaderBoard"); }

void MenuHAndler::OnAchivementClick() { Log::Info("Achivement"); }

void MenuHAndler::OnsignInClick() { Log::Info("Signin"); }

void MenuHAndler::ShareBtnClicked() { Log::Info("Share btn clicked"); }

}  // namespace sr
