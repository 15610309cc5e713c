#pragma once
// The bus carousel of the state-driven level scene: five buses that slide left and right
// and turn in place. Bus 1 is open; buses 2 and 4 open by sharing, bus 3 after five
// rewarded videos and bus 5 after ten. The bus on show is the one "Play" takes.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/LiveInstance.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;
class Text;

class CarSelectionHandler : public Behaviour {
  public:
    static void Describe(TypeInfo<CarSelectionHandler>& t);

    static inline LiveInstance<CarSelectionHandler> Instance;
    static constexpr int kBusCount = 5;
    static constexpr int kVideosForBus3 = 5;
    static constexpr int kVideosForBus5 = 10;
    static constexpr float kSlideTime = 0.8f;
    static constexpr float kSide = 7.0f;  // local x of the buses left and right of the centre
    static constexpr const char* videosKey = "videosWatched";
    static constexpr const char* VideosKey2 = "VideosWatched2";
    // The buses' lock values as last read or written.
    static inline std::array<std::string, kBusCount> Locks = {"Unlock", "Lock", "Lock", "Lock",
                                                              "Lock"};

    std::vector<ObjPtr<GameObject>> Mycars;  // bus order; each slides along its local x
    std::vector<ObjPtr<GameObject>> MySpec;
    int MYcarNo = 0;
    bool mbRotate = false;
    ObjPtr<GameObject> _PlayButton;
    ObjPtr<GameObject> _PrevButton;
    ObjPtr<GameObject> _Nextbutton;
    ObjPtr<GameObject> _goPreviousButton;  // with the Button that refuses presses mid-slide
    ObjPtr<GameObject> _goNextbutton;
    ObjPtr<GameObject> mg_Btn_5Videos;
    ObjPtr<GameObject> mg_Btn_10Videos;
    ObjPtr<GameObject> Car2_shareBtn;
    ObjPtr<GameObject> Car4_shareBtn;
    ObjPtr<Text> Text_5Video;
    ObjPtr<Text> Text_10Video;
    ObjPtr<Text> DisplayText;

    void Awake() override;
    void Start() override;
    void Update() override;

    void Onbuttonclick(std::string name);
    void Nextbutton();
    void PreviousButton();
    // Each counts one watched video and returns the videos still to watch.
    std::string watchSuccess();
    std::string watchSuccess_10();
    void Car2UnlockShare();
    void Car4UnlockShare();
    void Unlock2Car();
    void Unlock4Car();
    void ActiveButton();
    void SetcarlockSysyetm();

    static bool IsOpen(int bus);

  private:
    void Setupcarcenter();
    void SetCarvisible();
    void SetbuttonVisible();
    void Selectioncar();
    void HideButton();
    void SetVideoCount();
    void SetVideoCount2();
    void Unlock(int bus);
    // Scene bindings call these; the counters are returned to callers in code.
    void WatchedOne() { watchSuccess(); }
    void WatchedOneOfTen() { watchSuccess_10(); }
};

}  // namespace sr
