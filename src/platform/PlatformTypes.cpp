/*
 * Fills the registry it is given with the platform's component types, pairing each class with the
 * string that scene data uses for it. It keeps no state of its own and runs straight through. The
 * headers above supply the full class behind each template argument, and their order follows the
 * folders, while the calls below follow the type names.
 */
#include "platform/PlatformTypes.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/ElementCamera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/services/ServiceOverlay.h"
#include "platform/services/ServiceToast.h"
#include "platform/tween/PathMover.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/DriveButton.h"
#include "platform/vehicle/FollowCameraRig.h"
#include "platform/vehicle/GearSlider.h"
#include "platform/vehicle/ImpactRumble.h"
#include "platform/vehicle/OnScreenDriveControls.h"
#include "platform/vehicle/SteeringWheelControl.h"
#include "platform/vehicle/VehicleController.h"

namespace sr {

// One line per type, in name order: a type missing here is an unknown type in scenes.
void RegisterPlatformTypes(TypeRegistry& r) {
    // The string is written separately from the template argument, and nothing here checks that
    // the two agree. Renaming a class leaves existing scene data readable as long as its string
    // stays the same.
    r.Register<Animator>("Animator");
    r.Register<AudioListener>("AudioListener");
    r.Register<AudioSource>("AudioSource");
    r.Register<BoxCollider>("BoxCollider");
    r.Register<Button>("Button");
    r.Register<Camera>("Camera");
    r.Register<Canvas>("Canvas");
    r.Register<CapsuleCollider>("CapsuleCollider");
    r.Register<Collider>("Collider");
    // The vehicle types stand among the others by name, not in a group of their own.
    r.Register<DriveButton>("DriveButton");
    r.Register<ElementCamera>("ElementCamera");
    r.Register<FixedJoint>("FixedJoint");
    r.Register<FollowCameraRig>("FollowCameraRig");
    r.Register<GearSlider>("GearSlider");
    r.Register<Graphic>("Graphic");
    r.Register<Image>("Image");
    r.Register<ImpactRumble>("ImpactRumble");
    r.Register<Light>("Light");
    r.Register<MeshRenderer>("MeshRenderer");
    r.Register<OnScreenDriveControls>("OnScreenDriveControls");
    r.Register<PathMover>("PathMover");
    r.Register<RectTransform>("RectTransform");
    r.Register<RenderSettings>("RenderSettings");
    r.Register<Rigidbody>("Rigidbody");
    r.Register<ScrollRect>("ScrollRect");
    r.Register<ServiceOverlay>("ServiceOverlay");
    r.Register<ServiceToast>("ServiceToast");
    r.Register<SphereCollider>("SphereCollider");
    // A new type needs its header above and a line at its place in the order: one named "Slider"
    // would go between "ServiceToast" and "SphereCollider".
    r.Register<SteeringWheelControl>("SteeringWheelControl");
    r.Register<Text>("Text");
    r.Register<VehicleController>("VehicleController");
}

}  // namespace sr
