#include "kit/FBLikeHandler.h"

#include "kit/AdManager.h"
#include "platform/core/TypeInfo.h"

namespace sr {

void FBLikeHandler::Describe(TypeInfo<FBLikeHandler>& t) {
    t.field("RewardCoins", &FBLikeHandler::RewardCoins);
}

void FBLikeHandler::OnClick() {
    if (AdManager* m = AdManager::instance.get()) m->FBLike(RewardCoins);
}

}  // namespace sr
