#include "gameplay/LevelManagerScript.h"

#include <fmt/format.h>

#include "gameplay/Coins.h"
#include "gameplay/GAmeplayScript.h"
#include "gameplay/KitDoor.h"
#include "gameplay/LevelChoice.h"
#include "gameplay/LevelData.h"
#include "gameplay/LevelHud.h"
#include "gameplay/LevelTable.h"
#include "gameplay/PassengerScript.h"
#include "gameplay/PrefKeys.h"
#include "gameplay/StaticVAriables.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PrefStore.h"
#include "platform/tween/PathMover.h"
#include "platform/vehicle/VehicleController.h"

namespace sr {

SR_STATIC_RESET(LevelManagerScript::GamePlayTimer = 0.0f)
SR_STATIC_RESET(LevelManagerScript::AdType = false)

void LevelManagerScript::Describe(TypeInfo<LevelManagerScript>& t) {
    t.field("LevelReward", &LevelManagerScript::LevelReward)
        .field("_goLevelData", &LevelManagerScript::_goLevelData)
        .field("IsDummyLevelSelection", &LevelManagerScript::IsDummyLevelSelection)
        .field("_iDummyLevelNO", &LevelManagerScript::_iDummyLevelNO)
        .field("TotalTimeForGame", &LevelManagerScript::TotalTimeForGame)
        .field("_goCars", &LevelManagerScript::_goCars)
        .field("Themes", &LevelManagerScript::Themes)
        .field("RespawnRef", &LevelManagerScript::RespawnRef)
        .field("star", &LevelManagerScript::star)
        .field("score", &LevelManagerScript::score)
        .field("ChildObj", &LevelManagerScript::ChildObj)
        .method("CarParkingfunction", &LevelManagerScript::CarParkingfunction)
        .method("CheckPointFunction", &LevelManagerScript::CheckPointFunction)
        .method("TargetBased", &LevelManagerScript::TargetBased)
        .method("TimerRacegamePLay", &LevelManagerScript::TimerRacegamePLay)
        .method("Tailingplayer", &LevelManagerScript::Tailingplayer)
        .method("ActivateCheckpoint", &LevelManagerScript::ActivateCheckpoint)
        .method("TimeBasedgameplay", &LevelManagerScript::TimeBasedgameplay)
        .method("CheckLevelComplition", &LevelManagerScript::CheckLevelComplition)
        .method("DelayLC", &LevelManagerScript::DelayLC)
        .method("PlayerhitAiFunction", &LevelManagerScript::PlayerhitAiFunction)
        .method("Call_AddLifeAfterVideoSuccess", &LevelManagerScript::Call_AddLifeAfterVideoSuccess)
        .method("AIcarStateChange", &LevelManagerScript::AIcarStateChange)
        .method("callAdd", &LevelManagerScript::callAdd)
        .method("Hitbasedfunction", &LevelManagerScript::Hitbasedfunction);
}

namespace {

bool InPlay() { return StaticVAriables::mGameState == eGAME_STATE::GamePlay; }

LevelHud* Hud() { return LevelHud::Current.get(); }

}  // namespace

// Runs while the scene is being created, before anyone's Start: the HUD, the cameras and
// the bus's own behaviours look for the bus and the level data in their Start.
void LevelManagerScript::Awake() {
    instance = this;
    City1 = LevelTable::Current().City1();
    Village1 = LevelTable::Current().Village1();
    Instance.Take(this);

    // A child left on board by the previous level must not count at this level's drop.
    PassengerScript::mPassengerstate = ePassengerState::None;

    if (!Themes.empty() && Themes.front()) Themes.front()->SetActive(true);

    // The menus always store a level and a bus of this scene; a scene opened directly (or
    // a first run) may not have them, and then level 1 with bus 1 is played.
    const int selected = Prefs::GetInt(PrefKeys::SelectedLevel);
    const int selectedCar = Prefs::GetInt(PrefKeys::SelectedCar);
    if (_goLevelData.empty()) {
        // Nothing here to check the choice against but the game's own ranges.
        const LevelChoice::Choice c = LevelChoice::Settle(
            selected, selectedCar, LevelTable::Current().Count(), LevelChoice::kBuses, {}, {});
        levelNo_ = c.level;
        busNo_ = c.bus;
        Log::Error("LevelManagerScript: the scene lists no level objects");
        return;
    }
    const LevelChoice::Choice choice = LevelChoice::Settle(
        selected, selectedCar, static_cast<int>(_goLevelData.size()),
        static_cast<int>(_goCars.size()), [&](int n) { return !!_goLevelData[n - 1]; },
        [&](int n) { return !!_goCars[n - 1]; });
    levelNo_ = choice.level;
    busNo_ = choice.bus;
    const int car = busNo_;
    if (choice.fellBack)
        Log::Warning(
            "LevelManagerScript: \"SelectedLevel\" {} / \"SelectedCar\" {} name no level or bus "
            "of this scene; playing level {} with bus {}",
            selected, selectedCar, levelNo_, car);
    _goCurrentLevelObject = _goLevelData[levelNo_ - 1];
    if (!_goCurrentLevelObject) {
        Log::Error("LevelManagerScript: level object 1 is missing");
        return;
    }
    // The scene holds a stand-in for each level it does not play; this one is built now,
    // and the map's markers of its targets find them as it is.
    if (!SceneLoader::BuildDeferred(_goCurrentLevelObject.get())) return;
    _goCurrentLevelObject->SetActive(true);

    auto* data = _goCurrentLevelObject->GetComponent<LevelData>();
    if (!data) {
        Log::Error("LevelManagerScript: level object \"{}\" carries no LevelData",
                   _goCurrentLevelObject->name());
        return;
    }
    _curreLevelDatas = &data->_LevelTargets;
    std::vector<LevelObjects>& objectives = _curreLevelDatas->_levelObjects;
    StaticVAriables::mLevelstate =
        objectives.empty() ? eLEVEL_TYPE::None : objectives.front()._LevelType;
    if (objectives.empty()) Log::Warning("LevelManagerScript: level {} has no objective", levelNo_);

    _LevelTargetsobjects.clear();
    for (LevelObjects& o : objectives) _LevelTargetsobjects.push_back(&o);

    if (_goCars.empty() || !_goCars[car - 1]) {
        Log::Error("LevelManagerScript: the scene lists no bus");
    } else {
        GameObject* start = _curreLevelDatas->_StartPOS.get();
        Vector3 pos = start ? start->transform()->position() : Vector3(0.0f);
        Quaternion rot = start ? start->transform()->rotation() : Quaternion(1, 0, 0, 0);
        if (!start) Log::Warning("LevelManagerScript: level {} has no start point", levelNo_);
        _goPlayerCar = Instantiate(_goCars[car - 1], pos, rot);
    }

    if (!_LevelTargetsobjects.empty() &&
        _LevelTargetsobjects.front()->_LevelType == eLEVEL_TYPE::CheckPoint) {
        for (auto& cp : _curreLevelDatas->_TargetsOnMap)
            if (cp) cp->SetActive(false);
        if (!_curreLevelDatas->_TargetsOnMap.empty() && _curreLevelDatas->_TargetsOnMap.front())
            _curreLevelDatas->_TargetsOnMap.front()->SetActive(true);
    }
}

void LevelManagerScript::Start() {
    if (!_LevelTargetsobjects.empty())
        TotalTimeForGame = _LevelTargetsobjects.front()->_iTimeforLevel;
    KitDoor::Run(PageType::InGame);
}

int LevelManagerScript::SceneSelectionToLoad() {
    const int level = Prefs::GetInt(PrefKeys::SelectedLevel);
    int result = 0;
    for (size_t i = 0; i < City1.size(); ++i)
        if (City1[i] == level) result = static_cast<int>(i);
    for (size_t i = 0; i < Village1.size(); ++i)
        if (Village1[i] == level) result = static_cast<int>(i);
    return result;
}

void LevelManagerScript::CountDown(eLEVEL_TYPE kind) {
    for (size_t i = _LevelTargetsobjects.size(); i-- > 0;) {
        LevelObjects* o = _LevelTargetsobjects[i];
        if (o->_LevelType != kind) continue;
        if (o->_iTargetCount > 0) --o->_iTargetCount;
        if (o->_iTargetCount <= 0) _LevelTargetsobjects.erase(_LevelTargetsobjects.begin() + i);
    }
    CheckLevelComplition();
}

void LevelManagerScript::CarParkingfunction() { CountDown(eLEVEL_TYPE::Parking); }

void LevelManagerScript::CheckPointFunction() { CountDown(eLEVEL_TYPE::CheckPoint); }

void LevelManagerScript::TargetBased() { CountDown(eLEVEL_TYPE::Target_Based); }

void LevelManagerScript::TimerRacegamePLay() { CountDown(eLEVEL_TYPE::Time_Based); }

void LevelManagerScript::Tailingplayer() { CountDown(eLEVEL_TYPE::Tailing); }

void LevelManagerScript::ActivateCheckpoint() {
    if (_LevelTargetsobjects.empty() || !_curreLevelDatas) return;
    if (_LevelTargetsobjects.front()->_LevelType != eLEVEL_TYPE::CheckPoint) return;
    auto& chain = _curreLevelDatas->_TargetsOnMap;
    if (chain.empty()) return;
    chain.erase(chain.begin());
    if (!chain.empty() && chain.front()) chain.front()->SetActive(true);
}

void LevelManagerScript::TimeBasedgameplay() {
    if (levelEndStarted_) return;  // the clock stops with the win
    for (size_t i = _LevelTargetsobjects.size(); i-- > 0;) {
        LevelObjects* o = _LevelTargetsobjects[i];
        // 1.0 rather than 0: the clock shows whole seconds, and the player should never
        // see 00:00 with the level still running.
        if (o->_iTimeforLevel <= 1.0f) {
            StaticVAriables::mGameState = eGAME_STATE::None;
            Log::Info("---- Add Life PopUp Time");
            if (auto* hud = Hud()) hud->ShowLevelFailed();
            return;
        }
        if (InPlay()) {
            o->_iTimeforLevel -= Time::deltaTime();
            GamePlayTimer = o->_iTimeforLevel;
        }
    }
}

void LevelManagerScript::CheckLevelComplition() {
    if (!InPlay() || !_LevelTargetsobjects.empty()) return;
    if (levelEndStarted_) return;
    levelEndStarted_ = true;

    if (GameObject* bus = _goPlayerCar.get()) {
        if (auto* vc = bus->GetComponent<VehicleController>()) vc->setCanControl(false);
        if (auto* rb = bus->GetComponent<Rigidbody>()) rb->setDrag(10.0f);
    }
    if (GAmeplayScript* triggers = GAmeplayScript::instance.get()) {
        const LevelTable& levels = LevelTable::Current();
        if (levels.BoardsChildren(levelNo_)) {
            GameObject* group = levels.ChildGroup(levelNo_) == 1 ? triggers->StepOutSet.get()
                                                                 : triggers->StepOutSet1.get();
            if (group) group->SetActive(true);
        }
    }
    Invoke(&LevelManagerScript::DelayLC, 2.0f);
}

void LevelManagerScript::DelayLC() {
    StaticVAriables::mGameState = eGAME_STATE::None;
    if (auto* hud = Hud()) hud->EnanbleLEvelCompleted();

    StaticVAriables::_iScore = Scoregiving();
    StaticVAriables::_iStarNo = StarGivingPolicy();
    // The next level and the reward are stored together: a kill in between must not
    // leave the next level open with the coins unpaid.
    const int next = levelNo_ + 1;
    Coins::Add(StaticVAriables::_iScore, [next] {
        if (Prefs::GetInt(PrefKeys::LevelsUnlocked) < next)
            Prefs::SetInt(PrefKeys::LevelsUnlocked, next);
    });
    StaticVAriables::LevelfailedCount = 0;
}

int LevelManagerScript::StarGivingPolicy() {
    const float total = TotalTimeForGame;
    const float used = total - GamePlayTimer;
    if (used < total / 3.0f)
        star = 3;
    else if (used < total * 0.5f)
        star = 2;
    else
        star = 1;
    return star;
}

int LevelManagerScript::Scoregiving() {
    if (levelNo_ < 1 || levelNo_ > static_cast<int>(LevelReward.size())) {
        Log::Warning("LevelManagerScript: no reward listed for level {}; it pays 0", levelNo_);
        score = 0;
        return score;
    }
    score = LevelReward[levelNo_ - 1];
    return score;
}

void LevelManagerScript::PlayerhitAiFunction() {
    // A won level is won: a car that touches the bus while it rolls to a stop and the
    // children get off changes nothing.
    if (levelEndStarted_) return;
    StaticVAriables::mGameState = eGAME_STATE::None;
    if (auto* hud = Hud()) hud->ShowLevelFailed();
}

void LevelManagerScript::Call_AddLifeAfterVideoSuccess() {
    Time::setTimeScale(1.0f);
    Log::Info("---- After Add Life");
    for (size_t i = _LevelTargetsobjects.size(); i-- > 0;) {
        LevelObjects* o = _LevelTargetsobjects[i];
        Log::Info("CurrentTime:=={}", o->_iTimeforLevel);
        if (o->_iTimeforLevel < 20.0f) o->_iTimeforLevel = 20.0f;
    }
    StaticVAriables::mGameState = eGAME_STATE::GamePlay;
    TimeBasedgameplay();
}

std::string LevelManagerScript::GetTargetText() {
    std::string text;
    for (size_t i = _LevelTargetsobjects.size(); i-- > 0;) {
        switch (_LevelTargetsobjects[i]->_LevelType) {
            case eLEVEL_TYPE::Parking:
                text += "Find Parking spot and park your Truck without fail.";
                break;
            case eLEVEL_TYPE::Time_Based:
                text += "Make sure you reach your destination on time. ";
                break;
            case eLEVEL_TYPE::Target_Based:
                text += "Pick up and drop-off the passenger at the destination carefully.";
                break;
            case eLEVEL_TYPE::Tailing:
                text += "Look at distance bar to maintain the speed. ";
                break;
            case eLEVEL_TYPE::CheckPoint:
                text += "Reach the Destination before\nthe time runs out!";
                break;
            case eLEVEL_TYPE::Score:
            case eLEVEL_TYPE::None:
                break;
        }
    }
    return text;
}

void LevelManagerScript::AIcarStateChange() {
    GameObject* level = _goCurrentLevelObject.get();
    if (!level) return;
    std::vector<ObjPtr<PathMover>> movers;
    for (PathMover* m : level->GetComponentsInChildren<PathMover>(false))
        if (m->isActiveAndEnabled()) movers.emplace_back(m);
    if (movers.empty()) return;
    ChildObj = std::move(movers);
    const bool play = InPlay();
    for (auto& m : ChildObj) {
        if (!m) continue;
        if (play)
            m->Resume();
        else
            m->Pause();
    }
}

void LevelManagerScript::callAdd() { KitDoor::Run(PageType::LF); }

void LevelManagerScript::Hitbasedfunction() {}

}  // namespace sr
