#include "menus/pagelist/CarSelection.h"

#include <algorithm>
#include <string>

#include "gameplay/Coins.h"
#include "gameplay/KitDoor.h"
#include "gameplay/PrefKeys.h"
#include "menus/StoredProgress.h"
#include "menus/pagelist/MenuManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/core/TypeInfo.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Text.h"

namespace sr {

namespace {

void Show(const ObjPtr<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void ShowOnly(const std::vector<ObjPtr<GameObject>>& list, int index) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]) list[i]->SetActive(static_cast<int>(i) == index);
}

}  // namespace

void CarSelection::Describe(TypeInfo<CarSelection>& t) {
    t.field("AllCars", &CarSelection::AllCars)
        .field("AllSpecs", &CarSelection::AllSpecs)
        .field("CarPrices", &CarSelection::CarPrices)
        .field("CurIndex", &CarSelection::CurIndex)
        .field("MoneyAvail", &CarSelection::MoneyAvail)
        .field("PriceText", &CarSelection::PriceText)
        .field("Lock", &CarSelection::Lock)
        .field("BuyButton", &CarSelection::BuyButton)
        .field("PlayButton", &CarSelection::PlayButton)
        .field("PricePatch", &CarSelection::PricePatch)
        .field("Fshare", &CarSelection::Fshare)
        .field("PreviousButton", &CarSelection::PreviousButton)
        .field("NextButton", &CarSelection::NextButton)
        .method("UpdateCars", &CarSelection::UpdateCars)
        .method("UpdateIndex", &CarSelection::UpdateIndex)
        .method("BuyCar", &CarSelection::BuyCar)
        .method("ShareToUnlock", &CarSelection::ShareToUnlock)
        .method("UnlockCar", &CarSelection::UnlockCar)
        .method("GotoLevel", &CarSelection::GotoLevel);
}

bool CarSelection::IsOpen(int bus) {
    return Prefs::GetString(PrefKeys::CarUnlocked(bus)) == PrefKeys::True;
}

void CarSelection::Start() {
    instance.Take(this);
    CurIndex = StoredProgress::ReadOrStore(PrefKeys::SelectedCar, 1, kBusCount, 1);
    Prefs::SetString(PrefKeys::CarUnlocked(1), PrefKeys::True);
    UpdateCars();
    KitDoor::Run(PageType::Upgrade);
}

void CarSelection::UpdateCars() {
    if (MoneyAvail) MoneyAvail->setText(std::to_string(Coins::Balance()));
    ShowOnly(AllCars, CurIndex - 1);
    const bool open = IsOpen(CurIndex);
    // A locked bus always shows the lock; the bus opened by sharing shows its share
    // button where the others show a price.
    const bool byShare = !open && CurIndex == kShareBus;
    Show(Lock, !open);
    Show(BuyButton, false);
    Show(PlayButton, open);
    Show(PricePatch, !open && !byShare);
    Show(Fshare, byShare);
    Show(PreviousButton, CurIndex > 1);
    Show(NextButton, CurIndex < kBusCount);
    if (!open && !byShare && PriceText) {
        const size_t i = static_cast<size_t>(CurIndex - 1);
        PriceText->setText(i < CarPrices.size() ? std::to_string(CarPrices[i]) : "");
    }
    ShowOnly(AllSpecs, CurIndex - 1);
}

void CarSelection::UpdateIndex(bool next) {
    CurIndex = std::clamp(CurIndex + (next ? 1 : -1), 1, kBusCount);
    UpdateCars();
}

void CarSelection::BuyCar() {
    const size_t i = static_cast<size_t>(CurIndex - 1);
    if (i >= CarPrices.size() || CurIndex == kShareBus) return;
    const int price = CarPrices[i];
    const int bus = CurIndex;
    // Another game on the same save file may have bought it since the page looked: the
    // look that counts is the one inside the purchase.
    const bool bought = Coins::Spend(
        price, [bus] { Prefs::SetString(PrefKeys::CarUnlocked(bus), PrefKeys::True); },
        [bus] { return IsOpen(bus); });
    if (!bought && !IsOpen(bus)) return;
    UpdateCars();
    if (MenuManager* m = MenuManager::instance.get()) m->RefreshCoins();
}

void CarSelection::ShareToUnlock() { Invoke(&CarSelection::UnlockCar, 1.0f); }

void CarSelection::UnlockCar() {
    Prefs::SetString(PrefKeys::CarUnlocked(kShareBus), PrefKeys::True);
    UpdateCars();
}

void CarSelection::GotoLevel() {
    Log::Info("Selected car was {}", Prefs::GetInt(PrefKeys::SelectedCar));
    Prefs::SetInt(PrefKeys::SelectedCar, CurIndex);
    if (MenuManager* m = MenuManager::instance.get())
        m->ShowMenu(static_cast<int>(Menu::LevelSelection));
}

}  // namespace sr
