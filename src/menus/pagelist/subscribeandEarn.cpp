#include "menus/pagelist/subscribeandEarn.h"

#include <string>

#include "gameplay/Coins.h"
#include "gameplay/PrefKeys.h"
#include "menus/pagelist/MenuManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Text.h"

namespace sr {

void subscribeandEarn::Describe(TypeInfo<subscribeandEarn>& t) {
    t.field("YouTubeBtn", &subscribeandEarn::YouTubeBtn)
        .field("watchVideoBtn", &subscribeandEarn::watchVideoBtn)
        .field("TotalCoins", &subscribeandEarn::TotalCoins)
        .field("videoCoins", &subscribeandEarn::videoCoins)
        .method("addCoins", &subscribeandEarn::addCoins)
        .method("addVideoCoins", &subscribeandEarn::addVideoCoins)
        .method("subscribe", &subscribeandEarn::subscribe);
}

void subscribeandEarn::ShowButtons(bool subscribed) {
    if (watchVideoBtn) watchVideoBtn->SetActive(subscribed);
    if (YouTubeBtn) YouTubeBtn->SetActive(!subscribed);
}

void subscribeandEarn::Start() {
    if (!Prefs::HasKey(PrefKeys::subscribed)) Prefs::SetInt(PrefKeys::subscribed, 0);
    ShowButtons(Prefs::GetInt(PrefKeys::subscribed) == 1);
}

void subscribeandEarn::addCoins() {
    Log::Info("working");
    const int balance = Coins::Add(kReward, [] { Prefs::SetInt(PrefKeys::subscribed, 1); });
    ShowButtons(true);
    ShowBalance(balance);
}

void subscribeandEarn::addVideoCoins() {
    if (videoCoins <= 0) return;
    Log::Info("Free coins: {}", videoCoins);
    ShowBalance(Coins::Add(videoCoins));
}

void subscribeandEarn::ShowBalance(int balance) {
    if (TotalCoins) TotalCoins->setText(std::to_string(balance));
    if (MenuManager* m = MenuManager::instance.get()) m->RefreshCoins();
}

void subscribeandEarn::subscribe() {}

}  // namespace sr
