#pragma once
// An older back-key handler with an Android web-view class of its own. It survives
// scene changes by itself. It must not share a scene with ExitPopUp: together, one
// press would quit the game without asking.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/LiveInstance.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;

class WebViewExit : public Behaviour {
  public:
    static void Describe(TypeInfo<WebViewExit>& t);
    static inline LiveInstance<WebViewExit> instance;
    // The exit page's address; nothing in the game sets it.
    static inline std::string ExitPageURL;

    bool IsMoreGamesShowing = false;
    bool IsExitShowing = false;

    void Awake() override;
    void Update() override;

    // What one press of the back key does; false when an Android call failed.
    bool ShowExit();
};

}  // namespace sr
