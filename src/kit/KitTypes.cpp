#include "kit/KitTypes.h"

#include "kit/AdController.h"
#include "kit/AdManager.h"
#include "kit/AdManger_Int.h"
#include "kit/CallbacksController.h"
#include "kit/FBLikeHandler.h"
#include "kit/FBShareHandler.h"
#include "kit/FacebookController.h"
#include "kit/InstagramFollowHandler.h"
#include "kit/KeepAcrossScenes.h"
#include "kit/PlayServicesController.h"
#include "kit/ShowAchHandler.h"
#include "kit/ShowLBHandler.h"
#include "kit/TwitterFollowHandler.h"
#include "kit/XMLReader.h"
#include "kit/YoutubeSubscribeHandler.h"
#include "platform/core/TypeRegistry.h"

namespace sr {

// One line per type, in name order: a type missing here is an unknown type in scenes.
void RegisterKitTypes(TypeRegistry& r) {
    r.Register<AdController>("AdController");
    r.Register<AdManager>("AdManager");
    r.Register<AdManger_Int>("AdManger_Int");
    r.Register<CallbacksController>("CallbacksController");
    r.Register<FBLikeHandler>("FBLikeHandler");
    r.Register<FBShareHandler>("FBShareHandler");
    r.Register<FacebookController>("FacebookController");
    r.Register<InstagramFollowHandler>("InstagramFollowHandler");
    r.Register<KeepAcrossScenes>("KeepAcrossScenes");
    r.Register<PlayServicesController>("PlayServicesController");
    r.Register<ShowAchHandler>("ShowAchHandler");
    r.Register<ShowLBHandler>("ShowLBHandler");
    r.Register<TwitterFollowHandler>("TwitterFollowHandler");
    r.Register<XMLReader>("XMLReader");
    r.Register<YoutubeSubscribeHandler>("YoutubeSubscribeHandler");
}

}  // namespace sr
