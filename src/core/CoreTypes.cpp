/*
 * Registers the behaviours of the core folder under the names that scenes use for them. The
 * headers are all included because each Register call is instantiated with the class itself. The
 * waypoint and leg records of AutopilotRoute have no line of their own, being described as records
 * and not as behaviours.
 */
#include "core/CoreTypes.h"

#include "core/AI_Followrscript.h"
#include "core/AI_behaviourCar.h"
#include "core/AnimationHandler.h"
#include "core/ArrowMArk.h"
#include "core/AutopilotRoute.h"
#include "core/CarWheelcolliderTrigger.h"
#include "core/CharacterAnimSelector.h"
#include "core/CharacterAnimator.h"
#include "core/CheckpointEffect.h"
#include "core/Children.h"
#include "core/Crossline.h"
#include "core/DummyPosition.h"
#include "core/GAmeplayScript.h"
#include "core/GameManagerScript.h"
#include "core/LevelData.h"
#include "core/LevelHud.h"
#include "core/LevelManagerScript.h"
#include "core/LevelSetup.h"
#include "core/PassengerCamera.h"
#include "core/PassengerScript.h"
#include "core/TrafficSignalController.h"
#include "core/TyreRotation.h"
#include "core/walkingcharacter.h"
#include "platform/core/TypeRegistry.h"

namespace sr {

// One line per type, in name order: a type missing here is an unknown type in scenes.
void RegisterCoreTypes(TypeRegistry& r) {
    // The string is what ties scene data to the class, so renaming a class in C++ must leave its
    // string alone unless the scenes change with it.
    r.Register<AI_behaviourCar>("AI_behaviourCar");
    r.Register<AI_Followrscript>("AI_Followrscript");
    r.Register<AnimationHandler>("AnimationHandler");
    r.Register<ArrowMArk>("ArrowMArk");
    r.Register<AutopilotRoute>("AutopilotRoute");
    r.Register<CarWheelcolliderTrigger>("CarWheelcolliderTrigger");
    // The name order ignores case: CharacterAnimator precedes CharacterAnimSelector because t at
    // that place is compared after "Anima" and "Anims" have already differed.
    r.Register<CharacterAnimator>("CharacterAnimator");
    r.Register<CharacterAnimSelector>("CharacterAnimSelector");
    r.Register<CheckpointEffect>("CheckpointEffect");
    r.Register<Children>("Children");
    r.Register<Crossline>("Crossline");
    r.Register<DummyPosition>("DummyPosition");
    r.Register<GameManagerScript>("GameManagerScript");
    // By the same order GameManagerScript comes before this one, m sorting ahead of p.
    r.Register<GAmeplayScript>("GAmeplayScript");
    r.Register<LevelData>("LevelData");
    r.Register<LevelHud>("LevelHud");
    r.Register<LevelManagerScript>("LevelManagerScript");
    r.Register<LevelSetup>("LevelSetup");
    r.Register<PassengerCamera>("PassengerCamera");
    r.Register<PassengerScript>("PassengerScript");
    r.Register<TrafficSignalController>("TrafficSignalController");
    r.Register<TyreRotation>("TyreRotation");
    r.Register<walkingcharacter>("walkingcharacter");
}

}  // namespace sr
