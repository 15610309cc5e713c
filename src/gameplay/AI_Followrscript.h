#pragma once
// The tailing gauge on the bus: measures how far ahead the car to follow is, moves the
// needle of the HUD's distance bar, and offers the add-life popup when the needle reaches
// either end of the bar.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;

class AI_Followrscript : public Behaviour {
  public:
    static void Describe(TypeInfo<AI_Followrscript>& t);

    ObjPtr<GameObject> T_targetAI;  // its transform: "FollowAI/AiCar"
    float mfTotalDIstance = 0.0f;
    float mfTotalAngle = 0.0f;   // degrees
    float TotalMoveArea = 0.0f;  // half the bar's width
    float NeedleX = 0.0f;
    ObjPtr<GameObject> _goNeedleBar;  // tag "NeedleBar"
    ObjPtr<GameObject> Needle;        // the bar's first child
    Vector3 mvNeedlePOs = Vector3{0.0f};
    float mfMaxDistance = 0.0f;  // the ideal following distance
    float mfmydistace = 0.0f;
    Vector3 _mvTarget = Vector3{0.0f};
    bool mbwarning = false;

    void Update() override;

    void InitializeItems();
    void FindDistacetoAI();
    void FindAngle();
    void needleBarPositioning();
    // A second chance after a watched video: the car to follow goes back (or on) along
    // its path to its ideal distance ahead of the bus, so the needle rests in the middle
    // and the bus keeps every line it has crossed. A bus that has left the car's path is
    // set down on it first. False when there is no car on a path to move.
    bool Restart();

  private:
    // Offers the add-life popup unless it is already up or its time stop is still pending.
    void OfferAddLife();
    bool warnedDistance_ = false;
    bool warnedNoBar_ = false;
    bool warnedNoTarget_ = false;
};

}  // namespace sr
