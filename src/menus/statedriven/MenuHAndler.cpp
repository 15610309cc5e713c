#include "menus/statedriven/MenuHAndler.h"

#include "gameplay/KitDoor.h"
#include "gameplay/StaticVAriables.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Statics.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "shared/AudioManager.h"
#include "shared/MenuPopupAnimationEffect.h"

namespace sr {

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
    Instance.Take(this);
    ShowMenupage();
}

// The main menu tells the kit it is up, as the other front end's does: that signs the
// player in to the games service and fetches the ads and videos ahead.
void MenuHAndler::Start() { KitDoor::Run(PageType::Menu); }

void MenuHAndler::OnEnable() { Instance.TakeIfFree(this); }

void MenuHAndler::OnDisable() { Instance.Clear(); }

void MenuHAndler::Onbuttonclick(std::string name) {
    const float delay = StaticVAriables::_FbuttonClickDelay;
    switch (StaticVAriables::mMenuState) {
        case MS::Menu:
            if (name == "Play") {
                StaticVAriables::mMenuState = MS::None;
                OnPLayclick();
            } else if (name == "Settings") {
                StaticVAriables::mMenuState = MS::None;
                Invoke(&MenuHAndler::CloseMenupage, delay);
                Invoke(&MenuHAndler::ShowSettingsPage, kSettingsAfter);
            } else if (name == "More") {
                MoreGames();
            } else if (name == "LeaderBoard") {
                OnLeaderBoardClick();
            } else if (name == "Achivement") {
                OnAchivementClick();
            } else if (name == "SignIn") {
                OnsignInClick();
            }
            break;
        case MS::Settings:
            if (name == "Home") {
                StaticVAriables::mMenuState = MS::None;
                Invoke(&MenuHAndler::OnHomeClick, delay);
            } else if (name == "SoundOn") {
                soundButtonFunction();
            } else if (name == "More") {
                MoreGames();
            }
            break;
        default:
            break;
    }
}

// The kit's social strip comes and goes with the main page.
void MenuHAndler::ShowMenupage() {
    MenuPopupAnimationEffect::Open(*this, _goMenuPage.get(), MS::Menu);
    KitDoor::ShowSocialButtons(true);
}

void MenuHAndler::CloseMenupage() {
    MenuPopupAnimationEffect::Close(*this, _goMenuPage.get());
    KitDoor::ShowSocialButtons(false);
}

void MenuHAndler::OnDestroy() { KitDoor::ShowSocialButtons(false); }

void MenuHAndler::ShowSettingsPage() {
    StaticVAriables::mMenuState = MS::None;
    MenuPopupAnimationEffect::Open(*this, _goSettings.get(), MS::Settings);
    ShowSoundIcon();
}

void MenuHAndler::CloseSettingsPage() { MenuPopupAnimationEffect::Close(*this, _goSettings.get()); }

void MenuHAndler::OnHomeClick() {
    CloseSettingsPage();
    Invoke(&MenuHAndler::ShowMenupage, kMenuAfterSettings);
}

void MenuHAndler::OnPLayclick() {
    StaticVAriables::_SceneToLoad = "LevelSelection";
    if (World* w = gameObject()->world()) w->sceneManager().LoadScene("LoadingScene");
}

// The settings page's sound button is the game's one sound setting, and its icon always
// tells the truth: opening the page shows the setting, only a press changes it.
void MenuHAndler::soundButtonFunction() {
    AudioManager::SetSound(!StaticVAriables::sv_bsound);
    ShowSoundIcon();
}

void MenuHAndler::ShowSoundIcon() {
    sound = StaticVAriables::sv_bsound ? 1 : 0;
    const size_t icon = static_cast<size_t>(sound);
    Image* img = _goSoundOn ? _goSoundOn->GetComponent<Image>() : nullptr;
    if (img && icon < Soundbuttons.size()) img->setSprite(Soundbuttons[icon]);
}

// The games service's own screens; without a signed-in player they ask to sign in.
void MenuHAndler::OnLeaderBoardClick() {
    Log::Info("LeaderBoard");
    KitDoor::ShowLeaderBoards();
}

void MenuHAndler::OnAchivementClick() {
    Log::Info("Achivement");
    KitDoor::ShowAchievements();
}

void MenuHAndler::OnsignInClick() {
    Log::Info("Signin");
    KitDoor::SignIn();
}

void MenuHAndler::MoreGames() { KitDoor::ShowMoreGames(); }

void MenuHAndler::ShareBtnClicked() { Log::Info("Share btn clicked"); }

}  // namespace sr
