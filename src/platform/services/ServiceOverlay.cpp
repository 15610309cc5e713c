#include "platform/services/ServiceOverlay.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace sr {

namespace {
// Plain pointers that own nothing, so a screen must leave this list before it goes away; Finish,
// Withdraw and OnDestroy each see to that.
std::vector<ServiceOverlay*>& Live() {
    static std::vector<ServiceOverlay*> v;
    return v;
}
}  // namespace

void ServiceOverlay::Describe(TypeInfo<ServiceOverlay>& t) {
    t.field("Title", &ServiceOverlay::Title)
        .field("Body", &ServiceOverlay::Body)
        .field("Countdown", &ServiceOverlay::Countdown)
        .field("OkLabel", &ServiceOverlay::OkLabel)
        .field("CancelLabel", &ServiceOverlay::CancelLabel)
        .field("Ok", &ServiceOverlay::Ok)
        .field("Cancel", &ServiceOverlay::Cancel)
        .method("OkClick", &ServiceOverlay::OkClick)
        .method("CancelClick", &ServiceOverlay::CancelClick);
}

ServiceOverlay* ServiceOverlay::Open(OverlaySpec spec) {
    World* w = World::current();
    if (!w) return nullptr;
    std::string error;
    PrefabRef prefab = w->LoadPrefab("ServiceOverlay", error);
    GameObject* go = prefab ? Instantiate(prefab) : nullptr;
    ServiceOverlay* o = go ? go->GetComponent<ServiceOverlay>() : nullptr;
    if (!o) {
        Log::Error("Cannot show the service screen \"{}\": {}", spec.title,
                   error.empty() ? "the ServiceOverlay prefab has no ServiceOverlay" : error);
        // The prefab was instantiated but lacks the component, so the object is removed and not
        // left in the world.
        if (go) Destroy(go);
        return nullptr;
    }
    DontDestroyOnLoad(go);
    go->setName(spec.name);
    o->spec_ = std::move(spec);
    o->remaining_ = o->spec_.countdown;
    if (o->Title) o->Title->setText(o->spec_.title);
    if (o->Body) o->Body->setText(o->spec_.body);
    if (o->OkLabel) o->OkLabel->setText(o->spec_.okLabel);
    if (o->CancelLabel) o->CancelLabel->setText(o->spec_.cancelLabel);
    if (o->Cancel) o->Cancel->SetActive(!o->spec_.cancelLabel.empty());
    // Sets the button and the counter at once, so "Ok" is not on show before the first Update.
    o->ShowCountdown();
    Live().push_back(o);
    return o;
}

std::vector<ServiceOverlay*> ServiceOverlay::Showing() { return Live(); }

void ServiceOverlay::ShowCountdown() {
    bool counting = remaining_ > 0.0f;
    if (Ok) {
        Ok->SetActive(!counting);
        if (auto* b = Ok->GetComponent<Button>()) b->setInteractable(!counting);
    }
    if (Countdown) {
        std::string t;
        if (counting) {
            t = spec_.countdownText;
            // Rounded up: 4.2 seconds left shows 5, and 1 stays up until the count reaches zero.
            std::string secs = std::to_string(static_cast<int>(std::ceil(remaining_)));
            if (size_t at = t.find("{}"); at != std::string::npos) t.replace(at, 2, secs);
        }
        // When counting is over the text is empty, which clears the last number.
        Countdown->setText(t);
    }
}

void ServiceOverlay::Update() {
    if (finished_) return;
    // The automatic cancel waits for the first Update, so Open has already returned the screen to
    // its caller. It goes through CancelClick and so needs a cancel label to have any effect.
    if (firstFrame_) {
        firstFrame_ = false;
        if (spec_.autoCancel) {
            CancelClick();
            return;
        }
    }
    if (remaining_ > 0.0f) {
        remaining_ = std::max(0.0f, remaining_ - Time::unscaledDeltaTime());
        ShowCountdown();
    }
    // Also true on the first Update of a screen without a countdown, so countdownDone and autoOk
    // work there too.
    if (remaining_ <= 0.0f && !countedDown_) {
        // Set before the callback, so a callback that presses "Ok" itself does not run
        // countdownDone twice.
        countedDown_ = true;
        if (spec_.countdownDone) spec_.countdownDone();
        // The callback may have ended or withdrawn the screen, hence the second look at finished_.
        if (spec_.autoOk && !finished_) OkClick();
    }
}

void ServiceOverlay::OkClick() {
    if (remaining_ > 0.0f) return;  // the close button is not there yet
    // With no countdown, "Ok" can be pressed before the first Update; the owner still hears
    // countdownDone before `done`.
    if (!countedDown_) {
        countedDown_ = true;
        if (spec_.countdownDone) spec_.countdownDone();
    }
    Finish(true);
}

void ServiceOverlay::CancelClick() {
    if (spec_.cancelLabel.empty()) return;
    Finish(false);
}

void ServiceOverlay::Finish(bool ok) {
    if (finished_) return;
    finished_ = true;
    std::erase(Live(), this);
    // Moved out of the spec first, so the call below does not depend on this object, and the
    // callback runs with the screen already off the live list.
    auto done = std::move(spec_.done);
    Destroy(gameObject());
    if (done) done(ok);
}

void ServiceOverlay::Withdraw() {
    if (finished_) return;
    finished_ = true;
    std::erase(Live(), this);
    Destroy(gameObject());
}

// Covers a screen destroyed by other means; after Finish or Withdraw there is nothing left to
// erase.
void ServiceOverlay::OnDestroy() { std::erase(Live(), this); }

}  // namespace sr
