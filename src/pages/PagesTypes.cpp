/*
 * Binds the page components to the names by which scene data refers to them. Each type is
 * registered under a string spelled like its class, and the registry is the caller's; nothing is
 * kept here. A new page needs both its include above and a line in the function.
 */
#include "pages/PagesTypes.h"

#include "pages/CoinsAddedPopUp.h"
#include "pages/ExitPopUp.h"
#include "pages/FullScreenController.h"
#include "pages/LCMoreGames.h"
#include "pages/MenuAdPage.h"
#include "pages/PreLFPage.h"
#include "pages/RateBtnHandler.h"
#include "pages/RatePage.h"
#include "pages/SharePage.h"
#include "pages/SocialBtnsController.h"
#include "pages/WebViewController.h"
#include "pages/WebViewExit.h"
#include "pages/WelcomeGiftPage.h"
#include "platform/core/TypeRegistry.h"

namespace sr {

// One line per type, in name order: a type missing here is an unknown type in scenes.
void RegisterPagesTypes(TypeRegistry& r) {
    // The string is what scenes use: renaming a class leaves them working as long as its string
    // stays the same.
    r.Register<CoinsAddedPopUp>("CoinsAddedPopUp");
    r.Register<ExitPopUp>("ExitPopUp");
    r.Register<FullScreenController>("FullScreenController");
    r.Register<LCMoreGames>("LCMoreGames");
    r.Register<MenuAdPage>("MenuAdPage");
    r.Register<PreLFPage>("PreLFPage");
    r.Register<RateBtnHandler>("RateBtnHandler");
    r.Register<RatePage>("RatePage");
    r.Register<SharePage>("SharePage");
    r.Register<SocialBtnsController>("SocialBtnsController");
    r.Register<WebViewController>("WebViewController");
    r.Register<WebViewExit>("WebViewExit");
    r.Register<WelcomeGiftPage>("WelcomeGiftPage");
}

}  // namespace sr
