#include "ingame/LoadingPage.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "gameplay/StaticVAriables.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace sr {

namespace {

// The engine reports this much once only the activation of the new scene is left.
constexpr float kLoadedProgress = 0.9f;
// Long enough for the loading music and the page to be seen even when the load is quick.
constexpr float kDelayBeforeLoad = 2.0f;
// The load itself takes a frame or two, so the pause is most of what the player waits.
constexpr float kPauseShareOfBar = 0.8f;

}  // namespace

void LoadingPage::Describe(TypeInfo<LoadingPage>& t) {
    t.field("_goProgressBar", &LoadingPage::_goProgressBar)
        .field("_goLoadingText", &LoadingPage::_goLoadingText);
}

void LoadingPage::Start() {
    StaticVAriables::mCurrentScene = eSCENE_STATE::Loading;
    if (_goProgressBar) _goProgressBar->setFillAmount(0.0f);
    StartCoroutine(LoadScene(kDelayBeforeLoad));
}

Routine LoadingPage::LoadScene(float delay) {
    Log::Info("Loadsceme{}", StaticVAriables::_SceneToLoad);
    co_await WaitForSeconds(delay);
    World* w = gameObject()->world();
    if (!w) co_return;
    // An unknown scene is logged by the scene manager and this page simply stays.
    _AsyncProcess = w->sceneManager().LoadSceneAsync(StaticVAriables::_SceneToLoad);
    if (_AsyncProcess) _AsyncProcess->allowSceneActivation = true;
}

void LoadingPage::Update() {
    paused_ += Time::deltaTime();
    // A scene that could not be loaded was logged; the bar stops short of full.
    const bool loading = _AsyncProcess && !_AsyncProcess->failed();
    const float pause = _AsyncProcess ? 1.0f : std::min(paused_ / kDelayBeforeLoad, 1.0f);
    const float shown = Shown(pause, loading ? _AsyncProcess->progress() : 0.0f);
    if (_goProgressBar) _goProgressBar->setFillAmount(shown);
    if (_goLoadingText) _goLoadingText->setText(ProgressText(shown));
}

float LoadingPage::Shown(float pauseShare, float loadProgress) {
    const float load = std::clamp(loadProgress / kLoadedProgress, 0.0f, 1.0f);
    return std::clamp(pauseShare, 0.0f, 1.0f) * kPauseShareOfBar + load * (1.0f - kPauseShareOfBar);
}

std::string LoadingPage::ProgressText(float shown) {
    // Sums such as 0.8 + 0.1 land a hair under the whole percent they stand for.
    const int percent =
        static_cast<int>(std::floor(std::clamp(shown, 0.0f, 1.0f) * 100.0f + 1e-3f));
    return fmt::format("Loading  {}%", percent);
}

}  // namespace sr
