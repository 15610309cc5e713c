#include "pages/RateBtnHandler.h"

#include "gameplay/PrefKeys.h"
#include "kit/AdManager.h"
#include "pages/KitLink.h"
#include "pages/RatePage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Button.h"

namespace sr {

void RateBtnHandler::Describe(TypeInfo<RateBtnHandler>& t) {
    t.method("OnClick", &RateBtnHandler::OnClick);
}

void RateBtnHandler::OnEnable() {
    rated_ = RatePage::RateSuccessCallBack.Subscribe([this] { OnRated(); });
}

// The event is static and can outlive this object, while the subscribed callback holds a bare
// this.
void RateBtnHandler::OnDisable() { rated_.Disconnect(); }

void RateBtnHandler::Start() {
    Button* b = gameObject()->GetComponent<Button>();
    if (!b) return;
    if (Prefs::GetString(PrefKeys::IsRated, PrefKeys::False) == PrefKeys::True) {
        // Returning here also leaves the click unsubscribed.
        b->setInteractable(false);
        return;
    }
    b->setInteractable(true);
    click_ = b->clicked.Subscribe([this](Button&) { OnClick(); });
}

// On demand: no network or level condition, unlike the prompt after a level.
void RateBtnHandler::OnClick() {
    if (AdManager* m = Kit()) m->ShowRatePopUp();
}

void RateBtnHandler::OnRated() {
    Log::Info("Rated: the rate button is done");
    if (Button* b = gameObject()->GetComponent<Button>()) b->setInteractable(false);
}

}  // namespace sr
