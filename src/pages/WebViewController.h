#pragma once
// The bridge to the Android side's web views: the more-games page, the exit page and
// toasts. The flags mirror what the Android side shows; it reports a page it closed by
// its own controls through vexahideWebView.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/LiveInstance.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;

class WebViewController : public Behaviour {
  public:
    static void Describe(TypeInfo<WebViewController>& t);
    static inline LiveInstance<WebViewController> instance;

    bool showWebView = false;   // the more-games page is up
    bool showExitView = false;  // the exit page is up

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Each is false when an Android call failed; the steps after it did not run.
    bool LoadDummyUrls();
    bool ShowToastMsg(const std::string& msg);
    bool ShowMoreGames();
    bool BackPressedAction();

    // Called by the Android side, by name.
    void OpenLink(const std::string& id);
    void ExitApp(const std::string& any);
    void vexahideWebView(const std::string& any);

  private:
    static bool Call(const std::string& method, const std::vector<std::string>& args);
};

}  // namespace sr
