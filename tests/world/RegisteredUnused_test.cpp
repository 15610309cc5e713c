// The component types the game registers that no scene or prefab of data/ names, each
// with the reason it stays. A type that falls out of every scene must be listed here
// (or removed); a listed type that a scene takes up again, or that is no longer
// registered, must leave the list.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/Registration.h"
#include "platform/core/TypeRegistry.h"
#include "support/DataScan.h"

namespace sr {
namespace {

struct Kept {
    const char* type;
    const char* why;
};

const Kept kRegisteredUnused[] = {
    // Bases and interfaces: scenes name the concrete types, code looks them up by base.
    {"Collider", "the base every collider shape is found by (triggers, ray casts)"},
    {"Graphic", "the base of Image and Text; fades find either through it"},
    {"LevelHud", "the game core's door to the HUD; UI_handlerScript implements it"},
    {"PassengerCamera", "the passengers' door to the view switch; CamaraSettings implements it"},
    // Engine pieces offered to scenes, or added by code.
    {"CapsuleCollider", "a collider shape scenes may use; the buses and cars use boxes today"},
    {"SphereCollider", "a collider shape scenes may use; the wheel trigger tests build with it"},
    {"FixedJoint", "added at run time by DummyPosition to hold an object on its target"},
    // Interface animations of the older menu look, kept for scenes built on it.
    {"AlphaButtonClickMask", "lets touches through a picture's clear parts; fixture scenes only"},
    {"ButtonAnims", "plays a group of MoveUIBase elements; fixture scenes only"},
    {"MoveUIBase", "one element of a ButtonAnims group; fixture scenes only"},
    {"MakeTextureAlphaZero", "fades a picture out once; fixture scenes only"},
    {"Trackstweener", "flies a page's elements in; fixture scenes only"},
    {"pinpongeffects", "an endless pulse; fixture scenes only"},
    // Sound buttons: the generated scenes carry SoundManager and their own buttons.
    {"AudioManager", "the text sound button; the fixture menu scene only"},
    {"SoundHandler", "the icon sound button that survives scene loads; the fixture menu only"},
    // Cameras and readouts for builds with a pointer device or a developer overlay.
    {"CamaraControlScript", "mouse-look for builds with a pointer"},
    {"CameraRotate", "an orbit camera for a showroom view"},
    {"SmooothFollowCamera", "a smoothed look-at camera; the level uses CamaraSettings"},
    {"FPS_count", "a frames-per-second readout for a developer overlay"},
    // Decorative figures and markers the theme scenes do not place today.
    {"CharacterAnimSelector", "poses a decorative figure once"},
    {"CharacterAnimator", "holds a decorative figure's pose by priority"},
    {"walkingcharacter", "a marker on walking figures; it does nothing by itself"},
    {"DummyPosition", "keeps an object on a target; no prefab pins one today"},
    {"CarWheelcolliderTrigger",
     "notes a wheel entering a traffic-light zone; no bus carries one today"},
    // Screens and buttons of the older layouts.
    {"Loading", "the older loading screen; the kit's fixture scene only"},
    {"Results", "a stand-alone results screen; the HUD has its own end pages"},
    {"RateBtnHandler", "a rate-us button for a page that offers one"},
    {"WebViewExit", "an older back-key handler; it must not share a scene with ExitPopUp"},
    // The kit's single buttons: the kit pages use their strips and SocialBtnsController.
    {"FBLikeHandler", "a like button paying its RewardCoins"},
    {"FBShareHandler", "a share button paying its RewardCoins"},
    {"InstagramFollowHandler", "a follow button paying its RewardCoins"},
    {"TwitterFollowHandler", "a follow button paying its RewardCoins"},
    {"YoutubeSubscribeHandler", "a subscribe button paying its RewardCoins"},
    {"ShowAchHandler", "an achievements button"},
    {"ShowLBHandler", "a leaderboard button"},
};

TEST(RegisteredUnused, EveryRegisteredTypeIsUsedOrListed) {
    TypeRegistry game;
    RegisterGameTypes(game);
    // Every component type named by a scene or prefab under data/.
    const std::set<std::string> used = test::StringsInData("components", "type");
    ASSERT_FALSE(used.empty());
    std::map<std::string, std::string> listed;
    for (const Kept& k : kRegisteredUnused)
        EXPECT_TRUE(listed.emplace(k.type, k.why).second) << k.type << " is listed twice";

    for (const TypeDesc* d : game.All())
        if (!used.count(d->name) && !listed.count(d->name))
            ADD_FAILURE() << d->name << " is registered, named by no scene or prefab in data/ "
                          << "and not listed here with the reason it is kept";
    for (const auto& [type, why] : listed) {
        EXPECT_TRUE(game.Find(type)) << type << " is listed but no longer registered";
        EXPECT_FALSE(used.count(type)) << type << " is listed but data/ uses it";
    }
}

}  // namespace
}  // namespace sr
