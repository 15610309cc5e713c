#include "platform/services/ServiceToast.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/services/ServiceKnobs.h"
#include "platform/ui/Text.h"

namespace sr {

void ServiceToast::Describe(TypeInfo<ServiceToast>& t) {
    t.field("Message", &ServiceToast::Message);
}

void ServiceToast::Show(const std::string& message) {
    // Logged before anything can fail, so the message is kept even without a world or a usable
    // prefab.
    Log::Info("Toast: {}", message);
    World* w = World::current();
    if (!w) return;
    // A new toast replaces the one on screen, as a phone does.
    for (ServiceToast* old : w->FindObjectsOfType<ServiceToast>()) Destroy(old->gameObject());
    std::string error;
    PrefabRef prefab = w->LoadPrefab("ServiceToast", error);
    GameObject* go = prefab ? Instantiate(prefab) : nullptr;
    ServiceToast* t = go ? go->GetComponent<ServiceToast>() : nullptr;
    if (!t) {
        if (go) Destroy(go);
        return;
    }
    DontDestroyOnLoad(go);
    // left_ starts at 0, so without this the first Update would take the toast down at once.
    t->left_ = ServiceKnobs::Get().toastSeconds;
    if (t->Message) t->Message->setText(message);
}

void ServiceToast::Update() {
    left_ -= Time::unscaledDeltaTime();
    if (left_ <= 0.0f) Destroy(gameObject());
}

}  // namespace sr
