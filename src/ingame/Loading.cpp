#include "ingame/Loading.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/math/Math.h"
#include "platform/ui/Image.h"

namespace sr {

SR_STATIC_RESET(Loading::LevelToLoad = "Menu")

namespace {

// Percent a second: the bar is full after two seconds.
constexpr float kFillRate = 50.0f;

}  // namespace

void Loading::Describe(TypeInfo<Loading>& t) {
    t.field("DummyStatus", &Loading::DummyStatus)
        .field("FillImage", &Loading::FillImage)
        .field("loading", &Loading::loading);
}

void Loading::Update() {
    DummyStatus = Mathf::Clamp(DummyStatus + Time::deltaTime() * kFillRate, 0.0f, 100.0f);
    if (FillImage) FillImage->setFillAmount(DummyStatus * 0.01f);
    // The bar stays full on later frames; the load is asked for only once.
    if (DummyStatus >= 100.0f && !loading) {
        loading = true;
        if (World* w = gameObject()->world()) w->sceneManager().LoadScene(LevelToLoad);
    }
}

}  // namespace sr
