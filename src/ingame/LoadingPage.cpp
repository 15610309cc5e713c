#include "ingame/LoadingPage.h"

#include <fmt/format.h>

#include <cmath>

#include "gameplay/StaticVAriables.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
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
    // A scene that could not be loaded was logged; the page stays as it was.
    if (!_AsyncProcess || _AsyncProcess->failed()) return;
    float share = _AsyncProcess->progress() / kLoadedProgress;
    if (_goProgressBar) _goProgressBar->setFillAmount(share);
    if (_goLoadingText) _goLoadingText->setText(ProgressText(_AsyncProcess->progress()));
}

std::string LoadingPage::ProgressText(float progress) {
    float percent = progress / kLoadedProgress * 100.0f;
    return fmt::format("Loading  {}%", static_cast<int>(std::floor(percent)));
}

}  // namespace sr
