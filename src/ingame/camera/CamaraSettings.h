#pragma once
// On the camera parent (tag "CamaraParent"): the views of the bus. Each view is the local
// pose of a tagged marker copied into the camera pivot, plus a few companions switched
// with it: the mirror, the cockpit overlay, the free-look control on the pivot, the
// follow rig on the parent and the drawing order of the on-screen car controls.
#include "gameplay/GameEnums.h"
#include "gameplay/PassengerCamera.h"
#include "platform/core/Behaviour.h"
#include "platform/core/LiveInstance.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;
class Image;              // ui
class VehicleController;  // vehicle

class CamaraSettings : public PassengerCamera {
  public:
    static void Describe(TypeInfo<CamaraSettings>& t);

    static inline LiveInstance<CamaraSettings> Instance;  // the live view switcher

    ObjPtr<GameObject> gPivot;          // the camera pivot; carries the free-look control
    ObjPtr<GameObject> gParentCAm;      // carries the follow rig
    ObjPtr<Image> CockpitView;          // cockpit overlay
    ObjPtr<GameObject> gFPS;            // tag "gFPS"
    ObjPtr<GameObject> gTPS;            // tag "gTPS"
    ObjPtr<GameObject> gTopViewCamera;  // tag "TopViewCamera"
    ObjPtr<GameObject> gParkPos;        // tag "PPC"
    ObjPtr<GameObject> gReverce;        // tag "RVC"
    ObjPtr<GameObject> go_Mirror;       // tag "gMirror"
    // the view to return to after the passenger view
    eCAMARA_TYPE _ePreviousCamarastate = eCAMARA_TYPE::None;
    ObjPtr<VehicleController> mscript_RCCref;
    int camCount = 1;  // position in the three-view cycle

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // the view toggle; GamePlay only
    void ChangeCamaraFunction();
    // the three-view cycle
    void ChangeCameraAngle();
    // The HUD's camera button: third person, cockpit, top view and round again, each
    // kept as the view state (so reversing and the children's boarding come back to
    // it); GamePlay only, and outside the three driving views it acts as the toggle.
    void NextView();
    void PAssengerEntryCamara() override;
    void ResetCAmarapos() override;
    void ReverseCamara();
    void Resetcamaraposfordirve();
    void Frontcam();

  private:
    void ApplyView(
        GameObject* marker);  // pivot local position, then local Euler angles, from the marker
    // the companions switched with the views; each skips what the scene does not have
    void ShowMirror(bool on);
    void SetCockpitOverlay(bool on);
    void DisableFreeLook();
    void SetFreeLook(bool on);
    void EnableFollowRig();
    void SetCarControlsOrder(int order);
    void SetCarControl(bool on);
    // the cockpit and third-person poses, shared by the toggle and the three-view cycle
    void ThirdPersonPose();
    void CockpitPose();
    void TopPose();
    // Straight to a driving view and its pose, without the toggle.
    void RestoreView(eCAMARA_TYPE view);
};

}  // namespace sr
