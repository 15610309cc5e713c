#pragma once
// How the local stand-ins for the outside services behave: whether an ad network has
// ads to give, how long loading takes, how a rewarded video ends, how the player answers
// the sign-in prompt. Everything is deterministic, so a test or a headless run knows
// what will happen. Set from data/settings.json ("services") and the command line
// (--service KEY=VALUE, e.g. network2.videoFill=false or autoClose=true).
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace sr {

enum class VideoOutcome { Complete, Skip, FailShow };

struct AdNetworkKnobs {
    bool supported = true;         // the network works on this device
    bool interstitialFill = true;  // a load finds an interstitial
    bool videoFill = true;         // a load finds a rewarded video
    float loadSeconds = 0.5f;      // from a load request to its answer (real time)
    // How a shown rewarded video ends when the screen closes itself (autoClose), or
    // FailShow: it cannot be shown at all.
    VideoOutcome video = VideoOutcome::Complete;
};

enum class SignInAnswer { Ask, Accept, Decline };

struct ServiceKnobs {
    AdNetworkKnobs network[3];
    float adSeconds = 5.0f;      // an interstitial's countdown before it can be closed
    float videoSeconds = 15.0f;  // a rewarded video's length
    float toastSeconds = 2.5f;
    // Service screens end on their own (an ad closes after its countdown, a video ends
    // as `video` says, a prompt takes `signIn`'s answer): for tests and unattended runs.
    bool autoClose = false;
    SignInAnswer signIn = SignInAnswer::Ask;  // the interactive games-service sign-in
    bool silentSignIn = true;  // a player signed in before is signed in without asking
    bool socialLogIn = true;   // the social log-in succeeds
    // The makers' Android-side helper classes are installed; without them every call to
    // them fails, as on a device that lacks them.
    bool androidSide = true;

    static ServiceKnobs& Get();
    static void Reset();
    // Applies a "services" object of the settings; "" or one line saying what was wrong
    // (the rest still applies).
    static std::string Apply(const nlohmann::json& j);
    // One "key=value" from the command line; "" or the reason it was refused.
    static std::string Set(const std::string& assignment);
    // 1, 2 or 3.
    static const AdNetworkKnobs& Network(int n) { return Get().network[n - 1]; }
};

}  // namespace sr
