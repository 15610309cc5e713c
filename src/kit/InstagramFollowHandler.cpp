#include "kit/InstagramFollowHandler.h"

#include "kit/AdManager.h"
#include "platform/core/TypeInfo.h"

namespace sr {

void InstagramFollowHandler::Describe(TypeInfo<InstagramFollowHandler>& t) {
    t.field("RewardCoins", &InstagramFollowHandler::RewardCoins);
}

void InstagramFollowHandler::OnClick() {
    if (AdManager* m = AdManager::instance.get()) m->InstagramFollow(RewardCoins);
}

}  // namespace sr
