#include "app/MenuAutopilot.h"

#include <algorithm>
#include <string>

#include "app/Autopilot.h"
#include "gameplay/LevelManagerScript.h"
#include "gameplay/LevelTable.h"
#include "gameplay/PrefKeys.h"
#include "gameplay/StaticVAriables.h"
#include "ingame/UI_handlerScript.h"
#include "kit/AdManager.h"
#include "menus/ControlSettings.h"
#include "menus/pagelist/CarSelection.h"
#include "menus/pagelist/LevelSelection.h"
#include "menus/pagelist/MenuManager.h"
#include "menus/statedriven/CarSelectionHandler.h"
#include "menus/statedriven/LevelSelectionHandler.h"
#include "menus/statedriven/MenuHAndler.h"
#include "pages/LCMoreGames.h"
#include "pages/MenuAdPage.h"
#include "pages/RatePage.h"
#include "pages/SharePage.h"
#include "pages/SocialBtnsController.h"
#include "pages/WelcomeGiftPage.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "platform/services/ServiceOverlay.h"

namespace sr {

namespace {

// Real seconds on a result page before pressing on, so a watcher sees it.
constexpr float kResultPause = 1.0f;
// Counted in unscaled time from the call of End, with frames still running meanwhile.
constexpr float kQuitDelay = 0.5f;
// A level failed this often in a row ends the run: the route needs a look.
constexpr int kMaxRetries = 3;

bool Up(GameObject* page) { return page && page->activeInHierarchy(); }

GameObject* Named(GameObject* root, const char* name) {
    if (!root) return nullptr;
    if (root->name() == name) return root;
    Transform* t = root->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (GameObject* found = Named(t->GetChild(i)->gameObject(), name)) return found;
    return nullptr;
}

// A close button that grows in is pressed once it has grown, as a finger would.
bool Grown(GameObject* page, const char* name) {
    GameObject* b = Named(page, name);
    return b && b->activeInHierarchy() && b->transform()->localScale().x >= 0.99f;
}

// The Menu value doubles as the index into AllMenus, so the two orders must agree. A short list,
// an empty slot or a hidden page all give null.
GameObject* ActivePage(MenuManager* mm, Menu m) {
    const size_t i = static_cast<size_t>(m);
    GameObject* p = i < mm->AllMenus.size() ? mm->AllMenus[i].get() : nullptr;
    return p && p->activeInHierarchy() ? p : nullptr;
}

}  // namespace

// The first reason wins and later calls do nothing. The quit itself is left to OnFrameStart, and
// only happens when quitWhenDone_ is set.
void MenuAutopilot::End(const char* why) {
    if (done_) return;
    done_ = true;
    doneTime_ = 0.0f;
    Log::Info("Autopilot: {} after {} levels won; \"LevelsUnlocked\" {}, \"TotalMoney\" {}", why,
              won_, Prefs::GetInt(PrefKeys::LevelsUnlocked), Prefs::GetInt(PrefKeys::TotalMoney));
}

void MenuAutopilot::OnFrameStart() {
    if (done_) {
        doneTime_ += Time::unscaledDeltaTime();
        if (quitWhenDone_ && doneTime_ >= kQuitDelay) Application::Quit();
        return;
    }
    // An ad, a video or a prompt covers the pages; the level's autopilot answers it.
    if (!ServiceOverlay::Showing().empty()) return;
    if (AnswerKitPages(world_->system<Autopilot>())) return;
    // A first run greets the player with a gift before the menu: take it, as a player would.
    if (WelcomeGiftPage* gift = WelcomeGiftPage::instance.get();
        gift && gift->gameObject()->activeInHierarchy()) {
        world_->system<Autopilot>().PressOn(gift->gameObject(), "ClaimBtn");
        return;
    }
    // ... and asks how they want to steer: the wheel, as the game comes.
    if (ControlSettings* q = ControlSettings::question.get();
        q && q->gameObject()->activeInHierarchy()) {
        world_->system<Autopilot>().PressOn(q->gameObject(), "SteerWithWheel");
        return;
    }
    if (LevelManagerScript* lm = LevelManagerScript::Instance.get()) {
        OnResultPage(world_->system<Autopilot>(), lm);
        return;
    }
    resultTime_ = 0.0f;
    if (MenuManager::instance) OnPageListMenu();
    OnStateDrivenMenu();
}

// The first rate prompt is put off ("later"), the next one rated with five stars, so
// the run shows both; every share prompt is shared; the menu ad and the more-games strip
// are closed; each follow the social strip offers is taken (each pays once).
bool MenuAutopilot::AnswerKitPages(Autopilot& pilot) {
    if (RatePage* r = RatePage::instance.get(); r && Up(r->gameObject())) {
        GameObject* page = r->gameObject();
        if (!ratedLater_) {
            if (Grown(page, "CloseBtn") && pilot.PressOn(page, "CloseBtn")) {
                ratedLater_ = true;
                Log::Info("Autopilot: rating later");
            }
        } else if (Up(r->RateBtn.get())) {
            pilot.PressOn(page, "RateBtn");
        } else {
            pilot.PressOn(page, "Star5");
        }
        return true;
    }
    if (SharePage* sp = SharePage::instance.get(); sp && Up(sp->gameObject())) {
        pilot.PressOn(sp->gameObject(), "ShareBtn");
        return true;
    }
    if (MenuAdPage* ad = MenuAdPage::instance.get(); ad && Up(ad->gameObject())) {
        if (Grown(ad->gameObject(), "CloseBtn")) pilot.PressOn(ad->gameObject(), "CloseBtn");
        return true;
    }
    if (LCMoreGames* mg = LCMoreGames::instance.get(); mg && Up(mg->gameObject())) {
        pilot.PressOn(mg->gameObject(), "CloseBtn");
        return true;
    }
    if (SocialBtnsController* so = SocialBtnsController::instance.get();
        so && Up(so->gameObject())) {
        for (GameObject* b : {so->FacebookBtn.get(), so->YoutubeBtn.get(), so->TwitterBtn.get(),
                              so->InstagramBtn.get()})
            if (Up(b)) {
                pilot.PressOn(so->gameObject(), b->name());
                return true;
            }
    }
    return false;
}

void MenuAutopilot::OnResultPage(Autopilot& pilot, LevelManagerScript* lm) {
    if (!pilot.finished() || pilot.level() != lm) {
        resultTime_ = 0.0f;
        return;
    }
    if (counted_.get() != lm) {
        counted_ = lm;
        if (pilot.won()) {
            ++won_;
            retries_ = 0;
        } else if (++retries_ >= kMaxRetries) {
            End("stopped: a level failed three times in a row");
            return;
        }
    }
    resultTime_ += Time::unscaledDeltaTime();
    if (resultTime_ < kResultPause) return;
    // A prompt the level's end asked for is on its way: it is answered before going on.
    if (AdManager* kit = AdManager::instance.get();
        kit &&
        (kit->IsInvoking(&AdManager::ShowRatePopUp) || kit->IsInvoking(&AdManager::ShowSharePopUp)))
        return;
    UI_handlerScript* hud = UI_handlerScript::Instance.get();
    if (!hud) return;
    if (!pilot.won()) {
        pilot.PressOn(hud->_goLevelfailed.get(), "Retry");
        return;
    }
    const int last = LevelTable::Current().Count();
    if (lm->levelNumber() >= last && Prefs::GetInt(PrefKeys::LevelsUnlocked) > last) {
        End("every level complete");
        return;
    }
    if (limit_ && won_ >= *limit_) {
        End("done");
        return;
    }
    pilot.PressOn(hud->go_Levelcompleted.get(), "Next");
}

void MenuAutopilot::OnPageListMenu() {
    MenuManager* mm = MenuManager::instance.get();
    Autopilot& pilot = world_->system<Autopilot>();
    if (GameObject* main = ActivePage(mm, Menu::MainMenu)) {
        pilot.PressOn(main, "Play");
    } else if (GameObject* cars = ActivePage(mm, Menu::CarSelection)) {
        CarSelection* cs = cars->GetComponent<CarSelection>();
        if (!cs) return;
        int best = 1;
        for (int b = 1; b <= CarSelection::kBusCount; ++b)
            if (CarSelection::IsOpen(b)) best = b;
        if (cs->CurIndex < best)
            pilot.PressOn(cars, "Next");
        else if (cs->CurIndex > best)
            pilot.PressOn(cars, "Previous");
        else
            pilot.PressOn(cars, "PlayButton");
    } else if (GameObject* levels = ActivePage(mm, Menu::LevelSelection)) {
        LevelSelection* ls = levels->GetComponent<LevelSelection>();
        if (!ls) return;
        const int level = std::min(LevelSelection::OpenCount(), LevelTable::Current().Count());
        const size_t i = static_cast<size_t>(level - 1);
        GameObject* button = i < ls->Levels.size() ? ls->Levels[i].get() : nullptr;
        if (!button) return;
        if (button->activeInHierarchy())
            pilot.PressOn(levels, button->name());
        else
            pilot.PressOn(levels, ls->Set2 && ls->Set2->activeSelf() ? "PreviousSet" : "NextSet");
    } else {
        for (Menu m : {Menu::Store, Menu::Settings})
            if (GameObject* p = ActivePage(mm, m)) pilot.PressOn(p, "Back");
    }
}

// Only at rest: in any other state the page is changing and a press would be ignored.
void MenuAutopilot::OnStateDrivenMenu() {
    Autopilot& pilot = world_->system<Autopilot>();
    const eMENU_STATE state = StaticVAriables::mMenuState;
    if (MenuHAndler* menu = MenuHAndler::Instance.get()) {
        if (state == eMENU_STATE::Menu) pilot.PressOn(menu->_goMenuPage.get(), "Play");
        return;
    }
    LevelSelectionHandler* levels = LevelSelectionHandler::Instance.get();
    if (!levels) return;
    // The level page preselects the highest open level; its "Play" takes it.
    if (state == eMENU_STATE::LevelSelection) {
        pilot.PressOn(levels->_goLevelSelction.get(), "Play");
        return;
    }
    CarSelectionHandler* cars = CarSelectionHandler::Instance.get();
    if (state != eMENU_STATE::CarSelection || !cars || !cars->mbRotate) return;
    int best = 1;
    for (int b = 1; b <= CarSelectionHandler::kBusCount; ++b)
        if (CarSelectionHandler::IsOpen(b)) best = b;
    // The bus page hangs on the level handler, not on the bus handler, so both are needed here.
    GameObject* page = levels->_goCarSElection.get();
    // MYcarNo counts from 0 and best from 1: a MYcarNo of 2 is bus 3, and with best at 4 "Next" is
    // pressed.
    const int onShow = cars->MYcarNo + 1;
    pilot.PressOn(page, onShow < best ? "Next" : onShow > best ? "Previous" : "Play");
}

}  // namespace sr
