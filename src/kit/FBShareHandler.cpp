#include "kit/FBShareHandler.h"

#include "kit/AdManager.h"
#include "platform/core/TypeInfo.h"

namespace sr {

void FBShareHandler::Describe(TypeInfo<FBShareHandler>& t) {
    t.field("RewardCoins", &FBShareHandler::RewardCoins);
}

void FBShareHandler::OnClick() {
    if (AdManager* m = AdManager::instance.get()) m->FacebookShare(RewardCoins);
}

}  // namespace sr
