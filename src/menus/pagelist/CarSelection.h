#pragma once
// The bus page of the page-list menu: ten buses one at a time. Bus 1 is always open,
// bus 2 opens by sharing, every other bus is bought with coins at its price; "Play"
// stores the bus on show and goes to the level page.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/LiveInstance.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;
class Text;

class CarSelection : public Behaviour {
  public:
    static void Describe(TypeInfo<CarSelection>& t);

    static inline LiveInstance<CarSelection> instance;
    static constexpr int kBusCount = 10;
    // The bus that opens by sharing instead of by coins.
    static constexpr int kShareBus = 2;

    std::vector<ObjPtr<GameObject>> AllCars;   // bus n at n - 1
    std::vector<ObjPtr<GameObject>> AllSpecs;  // same order
    std::vector<int> CarPrices;                // same order
    int CurIndex = 1;
    ObjPtr<Text> MoneyAvail;
    ObjPtr<Text> PriceText;
    ObjPtr<GameObject> Lock;
    ObjPtr<GameObject> BuyButton;
    ObjPtr<GameObject> PlayButton;
    ObjPtr<GameObject> PricePatch;  // the price badge; pressing it buys the bus
    ObjPtr<GameObject> Fshare;
    // The arrows; each shows only where it has a bus to move to.
    ObjPtr<GameObject> PreviousButton;
    ObjPtr<GameObject> NextButton;

    void Start() override;

    void UpdateCars();
    void UpdateIndex(bool next);
    void BuyCar();
    void ShareToUnlock();
    void UnlockCar();
    void GotoLevel();

    static bool IsOpen(int bus);
};

}  // namespace sr
