#pragma once
// The page of the loading scene: every scene change passes through it. It waits a
// moment, then loads the scene named in StaticVAriables._SceneToLoad in the background
// and shows the progress as a bar and a percentage until the new scene takes over.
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

    // What the text shows at a load progress of 0 to 0.9.
    static std::string ProgressText(float progress);
};

}  // namespace sr
