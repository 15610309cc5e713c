#include "kit/TwitterFollowHandler.h"

#include "kit/AdManager.h"
#include "platform/core/TypeInfo.h"

namespace sr {

void TwitterFollowHandler::Describe(TypeInfo<TwitterFollowHandler>& t) {
    t.field("RewardCoins", &TwitterFollowHandler::RewardCoins);
}

void TwitterFollowHandler::OnClick() {
    if (AdManager* m = AdManager::instance.get()) m->TwitterFollow(RewardCoins);
}

}  // namespace sr
