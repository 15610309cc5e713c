#include "kit/KitTypes.h"

#include <nlohmann/json.hpp>

#include "kit/AdController.h"
#include "kit/AdManager.h"
#include "kit/AdManger_Int.h"
#include "kit/CallbacksController.h"
#include "kit/FBLikeHandler.h"
#include "kit/FBShareHandler.h"
#include "kit/FacebookController.h"
#include "kit/InstagramFollowHandler.h"
#include "kit/KeepAcrossScenes.h"
#include "kit/KitHistory.h"
#include "kit/PlayServicesController.h"
#include "kit/ShowAchHandler.h"
#include "kit/ShowLBHandler.h"
#include "kit/TwitterFollowHandler.h"
#include "kit/XMLReader.h"
#include "kit/YoutubeSubscribeHandler.h"
#include "platform/core/GameObject.h"
#include "platform/core/StateDump.h"
#include "platform/core/TypeRegistry.h"
#include "platform/services/AdNetwork1.h"
#include "platform/services/AdNetwork2.h"
#include "platform/services/AdNetwork3.h"
#include "platform/services/ServiceOverlay.h"

namespace sr {

// One line per type, in name order: a type missing here is an unknown type in scenes.
void RegisterKitTypes(TypeRegistry& r) {
    // The string is the name scene data uses, so it has to stay the same even if the C++ class is
    // renamed.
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

void RegisterKitDump() {
    StateDump::Register("kit", [](World&) {
        nlohmann::json j = nlohmann::json::object();
        if (AdManager* m = AdManager::instance.get()) {
            j["RotationAdsList"] = m->RotationAdsList;
            j["RotationVideoAdsList"] = m->RotationVideoAdsList;
            j["AdInPages"] = m->AdInPages;
            j["AdDelay"] = m->AdDelay;
            j["RatingPopInLevels"] = m->RatingPopInLevels;
            j["SharingPopInLevels"] = m->SharingPopInLevels;
            j["RateCoins"] = m->RateCoins;
            j["ShareCoins"] = m->ShareCoins;
            j["ShareUrl"] = m->ShareUrl;
            j["MenuAdLinkTo"] = m->MenuAdLinkTo;
            j["menuAdImg"] = m->menuAdImg;
            j["MgImgList"] = m->MgImgList;
            j["IsMenuLoaded"] = m->IsMenuLoaded;
            j["IsMenuAdOpened"] = m->IsMenuAdOpened;
            j["SessionCount"] = m->SessionCount;
        }
        j["interstitialsShown"] = {AdNetwork1::interstitialsShown(),
                                   AdNetwork2Interstitial::shownCount(), AdNetwork3::shownCount()};
        nlohmann::json up = nlohmann::json::array();
        for (ServiceOverlay* o : ServiceOverlay::Showing()) up.push_back(o->gameObject()->name());
        j["screens"] = up;
        j["history"] = KitHistory::Entries();
        return j;
    });
}

}  // namespace sr
