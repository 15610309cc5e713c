#pragma once
// The page of the loading scene: every scene change passes through it. It waits a
// moment, then loads the scene named in StaticVAriables._SceneToLoad in the background.
// Its bar and percentage cover the whole time the page stands, the pause and the load,
// so the player sees it move from the first frame until the new scene takes over.
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace sr {

template <class T>
class TypeInfo;
class AsyncOperation;
class Image;
class Text;

class LoadingPage : public Behaviour {
  public:
    static void Describe(TypeInfo<LoadingPage>& t);

    ObjPtr<Image> _goProgressBar;  // its fill amount is the bar
    ObjPtr<Text> _goLoadingText;
    // the background load; empty until it starts
    std::shared_ptr<AsyncOperation> _AsyncProcess;

    void Start() override;
    void Update() override;

    Routine LoadScene(float delay);

    // The share of the bar shown for the share of the pause gone (0 to 1) and the
    // background load's progress (0 to 0.9, the engine's 0.9 meaning loaded).
    static float Shown(float pauseShare, float loadProgress);
    // What the text shows for a share of the bar (0 to 1).
    static std::string ProgressText(float shown);

  private:
    float paused_ = 0.0f;  // scaled seconds of the pause gone
};

}  // namespace sr
