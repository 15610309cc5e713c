#include "gameplay/GameplayTypes.h"

#include "gameplay/AI_Followrscript.h"
#include "gameplay/AI_behaviourCar.h"
#include "gameplay/AnimationHandler.h"
#include "gameplay/ArrowMArk.h"
#include "gameplay/AutopilotRoute.h"
#include "gameplay/CarWheelcolliderTrigger.h"
#include "gameplay/CharacterAnimSelector.h"
#include "gameplay/CharacterAnimator.h"
#include "gameplay/CheckpointEffect.h"
#include "gameplay/Children.h"
#include "gameplay/Crossline.h"
#include "gameplay/DummyPosition.h"
#include "gameplay/GAmeplayScript.h"
#include "gameplay/GameManagerScript.h"
#include "gameplay/LevelData.h"
#include "gameplay/LevelHud.h"
#include "gameplay/LevelManagerScript.h"
#include "gameplay/LevelSetup.h"
#include "gameplay/PassengerCamera.h"
#include "gameplay/PassengerScript.h"
#include "gameplay/TrafficSignalController.h"
#include "gameplay/TyreRotation.h"
#include "gameplay/walkingcharacter.h"
#include "platform/core/TypeRegistry.h"

namespace sr {

// One line per type, in name order: a type missing here is an unknown type in scenes.
void RegisterGameplayTypes(TypeRegistry& r) {
    r.Register<AI_behaviourCar>("AI_behaviourCar");
    r.Register<AI_Followrscript>("AI_Followrscript");
    r.Register<AnimationHandler>("AnimationHandler");
    r.Register<ArrowMArk>("ArrowMArk");
    r.Register<AutopilotRoute>("AutopilotRoute");
    r.Register<CarWheelcolliderTrigger>("CarWheelcolliderTrigger");
    r.Register<CharacterAnimator>("CharacterAnimator");
    r.Register<CharacterAnimSelector>("CharacterAnimSelector");
    r.Register<CheckpointEffect>("CheckpointEffect");
    r.Register<Children>("Children");
    r.Register<Crossline>("Crossline");
    r.Register<DummyPosition>("DummyPosition");
    r.Register<GameManagerScript>("GameManagerScript");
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
