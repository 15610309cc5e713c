#pragma once
// The player's control and interface choices on a menu page: steering wheel or arrow
// buttons on screen, the interface size, the sun's shadows and the draw distance. The
// chosen control, shadows and distance carry a tick beside their colour, so the choice
// reads without colour too. On the first run's question (`firstRunOnly`) the panel
// shows only until the player has answered it, and only in its turn among the boxes
// (PopupTurns): it asks first, as the menu wakes, so it comes before the kit's boxes.
#include <initializer_list>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/LiveInstance.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;
class Text;

class ControlSettings : public Behaviour {
  public:
    static void Describe(TypeInfo<ControlSettings>& t);

    // The two choices; each has a child "Chosen" (a tick) shown while it is the choice.
    ObjPtr<GameObject> Wheel, Arrows;
    ObjPtr<Text> UiScaleText;  // optional: "100%"
    // Optional, each with a "Chosen" tick like the controls: what the machine draws well,
    // no shadows, hard, soft.
    ObjPtr<GameObject> ShadowsAuto, ShadowsNone, ShadowsHard, ShadowsSoft;
    // Optional, ticked the same way: how far out the world is drawn.
    ObjPtr<GameObject> DrawNear, DrawMiddle, DrawFar;
    // The chosen option's button stands out in this colour, the others in the idle one,
    // so the choice reads at a glance and not only by its small tick.
    Color chosenColor{0.08f, 0.47f, 0.2f, 1.0f};  // dark enough for white words
    Color idleColor{0.2f, 0.35f, 0.6f, 1.0f};
    bool firstRunOnly = false;
    ObjPtr<GameObject> Panel;  // what the question hides once answered (else its own object)
    // The first run's question while it waits for an answer.
    static inline LiveInstance<ControlSettings> question;

    // The interface sizes offered, smallest first.
    static constexpr float kUiScales[] = {0.75f, 0.85f, 1.0f, 1.1f, 1.15f};

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // "wheel" or "arrows".
    void ChooseControls(const std::string& which);
    // +1 one size larger, -1 one smaller.
    void ChangeUiScale(int step);
    // "Auto", "None", "Hard" or "Soft"; the window's renderer takes it up from its next
    // frame.
    void ChooseShadows(const std::string& which);
    // "Near", "Middle" or "Far"; taken up from the next frame like the shadows.
    void ChooseDrawDistance(const std::string& which);

  private:
    void Choose(std::string& field, const std::string& which,
                std::initializer_list<const char*> kinds, const char* what, const char* listed);
    void Show();
    void Hide();
    // The question's turn has come: it shows once the scene has started.
    void OpenQuestion();
    bool asking() const { return firstRunOnly && question.HeldBy(this); }
    bool started_ = false;
    bool turnCame_ = false;
};

}  // namespace sr
