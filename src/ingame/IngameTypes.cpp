#include "ingame/IngameTypes.h"

#include "ingame/Blip.h"
#include "ingame/FPS_count.h"
#include "ingame/LevelStars.h"
#include "ingame/Loading.h"
#include "ingame/LoadingPage.h"
#include "ingame/MapHandler.h"
#include "ingame/MiniMap.h"
#include "ingame/ParkingBayPaint.h"
#include "ingame/Results.h"
#include "ingame/Speedometer.h"
#include "ingame/TutorialScript.h"
#include "ingame/UI_handlerScript.h"
#include "ingame/camera/CamaraControlScript.h"
#include "ingame/camera/CamaraSettings.h"
#include "ingame/camera/CameraRenderingScript.h"
#include "ingame/camera/CameraRotate.h"
#include "ingame/camera/CameraTouchMovementControl.h"
#include "ingame/camera/CockpitSeat.h"
#include "ingame/camera/SmooothFollowCamera.h"
#include "ingame/camera/TailingChaseView.h"
#include "ingame/camera/minimapcamara.h"
#include "platform/core/TypeRegistry.h"

namespace sr {

// One line per type, in name order: a type missing here is an unknown type in scenes.
void RegisterIngameTypes(TypeRegistry& r) {
    r.Register<Blip>("Blip");
    r.Register<CamaraControlScript>("CamaraControlScript");
    r.Register<CamaraSettings>("CamaraSettings");
    r.Register<CameraRenderingScript>("CameraRenderingScript");
    r.Register<CameraRotate>("CameraRotate");
    r.Register<CameraTouchMovementControl>("CameraTouchMovementControl");
    r.Register<CockpitSeat>("CockpitSeat");
    r.Register<TailingChaseView>("TailingChaseView");
    r.Register<FPS_count>("FPS_count");
    r.Register<LevelStars>("LevelStars");
    r.Register<Loading>("Loading");
    r.Register<LoadingPage>("LoadingPage");
    r.Register<MapHandler>("MapHandler");
    r.Register<MiniMap>("MiniMap");
    r.Register<minimapcamara>("minimapcamara");
    r.Register<ParkingBayPaint>("ParkingBayPaint");
    r.Register<Results>("Results");
    r.Register<SmooothFollowCamera>("SmooothFollowCamera");
    r.Register<Speedometer>("Speedometer");
    r.Register<TutorialScript>("TutorialScript");
    r.Register<UI_handlerScript>("UI_handlerScript");
}

}  // namespace sr
