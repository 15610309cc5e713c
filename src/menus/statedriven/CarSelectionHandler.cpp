#include "menus/statedriven/CarSelectionHandler.h"

#include "gameplay/PrefKeys.h"
#include "gameplay/StaticVAriables.h"
#include "menus/StoredProgress.h"
#include "menus/statedriven/LevelSelectionHandler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/core/TypeInfo.h"
#include "platform/prefs/PrefStore.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace sr {

namespace {
void ResetLocks() { CarSelectionHandler::Locks = {"Unlock", "Lock", "Lock", "Lock", "Lock"}; }
}  // namespace

SR_STATIC_RESET(ResetLocks())

namespace {

constexpr const char* kOpen = "Unlock";
constexpr const char* kLocked = "Lock";
// A bus at rest faces the camera side-on; a turning one starts from there.
const Vector3 kRestRotation(0.0f, 270.0f, 0.0f);
constexpr float kTurnPerFrame = -0.5f;
constexpr float kShareUnlockAfter = 2.0f;

void Show(const ObjPtr<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void SetX(GameObject* go, float x) {
    Vector3 p = go->transform()->localPosition();
    p.x = x;
    go->transform()->setLocalPosition(p);
}

void Refuse(const ObjPtr<GameObject>& go, bool refuse) {
    if (Button* b = go ? go->GetComponent<Button>() : nullptr) b->setInteractable(!refuse);
}

std::string Caption(int left) {
    return "Watch " + std::to_string(left) + " Videos to\nUnlock the Car";
}

}  // namespace

void CarSelectionHandler::Describe(TypeInfo<CarSelectionHandler>& t) {
    t.field("Mycars", &CarSelectionHandler::Mycars)
        .field("MySpec", &CarSelectionHandler::MySpec)
        .field("MYcarNo", &CarSelectionHandler::MYcarNo)
        .field("mbRotate", &CarSelectionHandler::mbRotate)
        .field("_PlayButton", &CarSelectionHandler::_PlayButton)
        .field("_PrevButton", &CarSelectionHandler::_PrevButton)
        .field("_Nextbutton", &CarSelectionHandler::_Nextbutton)
        .field("_goPreviousButton", &CarSelectionHandler::_goPreviousButton)
        .field("_goNextbutton", &CarSelectionHandler::_goNextbutton)
        .field("mg_Btn_5Videos", &CarSelectionHandler::mg_Btn_5Videos)
        .field("mg_Btn_10Videos", &CarSelectionHandler::mg_Btn_10Videos)
        .field("Car2_shareBtn", &CarSelectionHandler::Car2_shareBtn)
        .field("Car4_shareBtn", &CarSelectionHandler::Car4_shareBtn)
        .field("Text_5Video", &CarSelectionHandler::Text_5Video)
        .field("Text_10Video", &CarSelectionHandler::Text_10Video)
        .field("DisplayText", &CarSelectionHandler::DisplayText)
        .method("Onbuttonclick", &CarSelectionHandler::Onbuttonclick)
        .method("Nextbutton", &CarSelectionHandler::Nextbutton)
        .method("PreviousButton", &CarSelectionHandler::PreviousButton)
        .method("watchSuccess", &CarSelectionHandler::WatchedOne)
        .method("watchSuccess_10", &CarSelectionHandler::WatchedOneOfTen)
        .method("Car2UnlockShare", &CarSelectionHandler::Car2UnlockShare)
        .method("Car4UnlockShare", &CarSelectionHandler::Car4UnlockShare)
        .method("Unlock2Car", &CarSelectionHandler::Unlock2Car)
        .method("Unlock4Car", &CarSelectionHandler::Unlock4Car)
        .method("ActiveButton", &CarSelectionHandler::ActiveButton)
        .method("SetcarlockSysyetm", &CarSelectionHandler::SetcarlockSysyetm);
}

bool CarSelectionHandler::IsOpen(int bus) {
    return bus >= 1 && bus <= kBusCount && Locks[static_cast<size_t>(bus - 1)] == kOpen;
}

void CarSelectionHandler::Awake() {
    Show(_Nextbutton, true);
    Show(_PrevButton, false);
    Instance.Take(this);
    SetCarvisible();
    ActiveButton();
    SetbuttonVisible();
}

// A stored lock that is neither value keeps the value in memory (the default, or what
// this run read before), and the store is left as it is.
void CarSelectionHandler::Start() {
    for (int bus = 1; bus <= kBusCount; ++bus) {
        const std::string key = PrefKeys::CarLockState(bus);
        std::string& lock = Locks[static_cast<size_t>(bus - 1)];
        if (Prefs::HasKey(key)) {
            const std::string stored = Prefs::GetString(key);
            if (stored == kOpen || stored == kLocked)
                lock = stored;
            else
                Log::Warning(
                    "Stored \"{}\" is \"{}\", neither \"Unlock\" nor \"Lock\"; reading it as "
                    "\"{}\"",
                    key, stored, lock);
        } else {
            Prefs::SetString(key, lock);
        }
    }
    if (!Prefs::HasKey(PrefKeys::UnlockedCar)) Prefs::SetInt(PrefKeys::UnlockedCar, 1);
    Setupcarcenter();
    SetcarlockSysyetm();
    StoredProgress::ReadOrStore(videosKey, 0, kVideosForBus3, kVideosForBus3);
    StoredProgress::ReadOrStore(VideosKey2, 0, kVideosForBus5, kVideosForBus5);
    SetVideoCount();
    SetVideoCount2();
}

void CarSelectionHandler::Setupcarcenter() {
    const int u = StoredProgress::Read(PrefKeys::UnlockedCar, 1, kBusCount, 1);
    StaticVAriables::_icurrentCar = u - 1;
    MYcarNo = u - 1;
    Log::Info("{}", u);
    for (size_t i = 0; i < Mycars.size(); ++i) {
        GameObject* car = Mycars[i].get();
        if (!car) continue;
        const int at = static_cast<int>(i);
        if (at == u - 1 && IsOpen(u)) {
            SetX(car, 0.0f);
        } else if (at < u - 1) {
            SetX(car, -kSide);
        } else {
            SetX(car, kSide);
            // The bus is there already; the tween only times the end of the set-up.
            Tween::MoveTo(car)
                .x(kSide)
                .local()
                .time(kSlideTime)
                .ease(EaseType::linear)
                .onComplete(&CarSelectionHandler::ActiveButton, this);
        }
    }
    SetbuttonVisible();
}

void CarSelectionHandler::SetCarvisible() {
    for (auto& s : MySpec) Show(s, false);
    if (MYcarNo >= 0 && static_cast<size_t>(MYcarNo) < MySpec.size()) Show(MySpec[MYcarNo], true);
    StaticVAriables::_icurrentCar = MYcarNo;
}

void CarSelectionHandler::SetbuttonVisible() {
    Show(_PrevButton, MYcarNo > 0);
    Show(_Nextbutton, MYcarNo < static_cast<int>(Mycars.size()) - 1);
}

void CarSelectionHandler::Onbuttonclick(std::string name) {
    if (StaticVAriables::mMenuState != eMENU_STATE::CarSelection) return;
    if (name == "Next") {
        Nextbutton();
    } else if (name == "Previous") {
        PreviousButton();
    } else if (name == "Play") {
        StaticVAriables::mGameState = eGAME_STATE::None;
        if (LevelSelectionHandler* h = LevelSelectionHandler::Instance.get()) h->OnPlayClick();
    }
}

void CarSelectionHandler::Nextbutton() {
    if (MYcarNo < static_cast<int>(Mycars.size()) - 1) ++MYcarNo;
    SetcarlockSysyetm();
    SetCarvisible();
    Selectioncar();
}

void CarSelectionHandler::PreviousButton() {
    if (MYcarNo > 0) --MYcarNo;
    SetcarlockSysyetm();
    SetCarvisible();
    Selectioncar();
}

void CarSelectionHandler::Selectioncar() {
    HideButton();
    const int current = StaticVAriables::_icurrentCar;
    for (size_t i = 0; i < Mycars.size(); ++i) {
        GameObject* car = Mycars[i].get();
        if (!car) continue;
        const int at = static_cast<int>(i);
        const float x = at == current ? 0.0f : at < current ? -kSide : kSide;
        // A slide still running (or the set-up's timing) must not end this one early.
        Tween::Stop(car);
        Tween::MoveTo(car)
            .x(x)
            .local()
            .time(kSlideTime)
            .ease(EaseType::linear)
            .onComplete(&CarSelectionHandler::ActiveButton, this);
    }
    SetbuttonVisible();
}

void CarSelectionHandler::HideButton() {
    Refuse(_goNextbutton, true);
    Refuse(_goPreviousButton, true);
    mbRotate = false;
}

void CarSelectionHandler::ActiveButton() {
    Refuse(_goNextbutton, false);
    Refuse(_goPreviousButton, false);
    mbRotate = true;
}

void CarSelectionHandler::Update() {
    const int current = StaticVAriables::_icurrentCar;
    if (mbRotate) {
        if (current >= 0 && static_cast<size_t>(current) < Mycars.size() && Mycars[current])
            Mycars[current]->transform()->Rotate(Vector3(0.0f, kTurnPerFrame, 0.0f));
        return;
    }
    for (auto& car : Mycars)
        if (car) car->transform()->setLocalEulerAngles(kRestRotation);
}

void CarSelectionHandler::SetcarlockSysyetm() {
    const int bus = MYcarNo + 1;
    const bool open = IsOpen(bus);
    Show(_PlayButton, open);
    Show(Car2_shareBtn, !open && bus == 2);
    Show(mg_Btn_5Videos, !open && bus == 3);
    Show(Car4_shareBtn, !open && bus == 4);
    Show(mg_Btn_10Videos, !open && bus == 5);
    if (DisplayText) DisplayText->setText("");
}

void CarSelectionHandler::SetVideoCount() {
    const int left = StoredProgress::Read(videosKey, 0, kVideosForBus3, kVideosForBus3);
    if (left > 0 && Text_5Video) Text_5Video->setText(Caption(left));
}

void CarSelectionHandler::SetVideoCount2() {
    const int left = StoredProgress::Read(VideosKey2, 0, kVideosForBus5, kVideosForBus5);
    if (left > 0 && Text_10Video) Text_10Video->setText(Caption(left));
}

void CarSelectionHandler::Unlock(int bus) {
    Locks[static_cast<size_t>(bus - 1)] = kOpen;
    Prefs::SetString(PrefKeys::CarLockState(bus), kOpen);
}

std::string CarSelectionHandler::watchSuccess() {
    int left = StoredProgress::Read(videosKey, 0, kVideosForBus3, kVideosForBus3);
    if (left > 0) --left;
    Prefs::SetInt(videosKey, left);
    SetVideoCount();
    Log::Info("{} {}", left, Prefs::GetInt(PrefKeys::UnlockedCar));
    if (left <= 0) {
        Prefs::SetInt(PrefKeys::UnlockedCar, 3);
        Unlock(3);
        SetcarlockSysyetm();
    }
    return std::to_string(left);
}

std::string CarSelectionHandler::watchSuccess_10() {
    int left = StoredProgress::Read(VideosKey2, 0, kVideosForBus5, kVideosForBus5);
    if (left > 0) --left;
    Prefs::SetInt(VideosKey2, left);
    SetVideoCount2();
    Log::Info("{} {}", left, Prefs::GetInt(PrefKeys::UnlockedCar));
    if (left <= 0) {
        Prefs::SetInt(PrefKeys::UnlockedCar, 5);
        Unlock(5);
        SetcarlockSysyetm();
    }
    return std::to_string(left);
}

void CarSelectionHandler::Car2UnlockShare() {
    Log::Info("Car 2 shared");
    Invoke(&CarSelectionHandler::Unlock2Car, kShareUnlockAfter);
}

void CarSelectionHandler::Car4UnlockShare() {
    Log::Info("Car 4 shared");
    Invoke(&CarSelectionHandler::Unlock4Car, kShareUnlockAfter);
}

void CarSelectionHandler::Unlock2Car() {
    Log::Info("Car 2 unlocked");
    Unlock(2);
    SetcarlockSysyetm();
}

void CarSelectionHandler::Unlock4Car() {
    Log::Info("Car 4 unlocked");
    Unlock(4);
    SetcarlockSysyetm();
}

}  // namespace sr
