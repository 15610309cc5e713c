#include "kit/YoutubeSubscribeHandler.h"

#include "kit/AdManager.h"
#include "platform/core/TypeInfo.h"

namespace sr {

void YoutubeSubscribeHandler::Describe(TypeInfo<YoutubeSubscribeHandler>& t) {
    t.field("RewardCoins", &YoutubeSubscribeHandler::RewardCoins);
}

void YoutubeSubscribeHandler::OnClick() {
    if (AdManager* m = AdManager::instance.get()) m->YoutubeSubscribe(RewardCoins);
}

}  // namespace sr
