/*
 * Looks the kit up on each call instead of keeping a pointer. Payments use the live
 * CallbacksController or, failing that, its static Pay; delayed ones run as a coroutine on the
 * kit.
 */
#include "pages/KitLink.h"

#include "kit/AdManager.h"
#include "kit/CallbacksController.h"

namespace sr {

AdManager* Kit() { return AdManager::instance.get(); }

void PayCoins(int coins, RewardDescType description, RewardType type) {
    if (CallbacksController* c = CallbacksController::instance.get())
        c->AddCoins(coins, description, type);
    else
        CallbacksController::Pay(coins, description, type);
}

void PayCoinsLater(float seconds, int coins, RewardDescType description) {
    if (AdManager* m = Kit()) m->StartCoroutine(m->AddCoinsWithDelay(seconds, coins, description));
}

}  // namespace sr
