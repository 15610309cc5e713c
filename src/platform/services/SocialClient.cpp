/*
 * Answers log-in, sharing and initialisation requests from one in-memory state. Those three go
 * through Later, which puts the work on a following frame and drops it if Reset has come in
 * between; the other calls act at once. Init must have been asked for before LogIn or ShareLink
 * can succeed.
 */
#include "platform/services/SocialClient.h"

#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/services/ServiceClock.h"
#include "platform/services/ServiceKnobs.h"
#include "platform/services/ServiceToast.h"

namespace sr {

namespace {

struct State {
    bool initialized = false, loggedIn = false;
    std::vector<std::string> shared;
    int activations = 0;
    uint64_t generation = 0;
};

State& S() {
    static State s;
    return s;
}

// The whole of `fn` is delayed, state changes included, not just the caller's callback.
template <class F>
void Later(F fn) {
    uint64_t gen = S().generation;
    ServiceClock::After(0.0f, [gen, fn = std::move(fn)] {
        if (S().generation == gen) fn();
    });
}

}  // namespace

bool SocialClient::IsInitialized() { return S().initialized; }

void SocialClient::Init(std::function<void()> initDone, std::function<void(bool)> visibility) {
    (void)visibility;  // the game never hides behind this client's screens here
    Later([initDone = std::move(initDone)] {
        // Set before the callback, so initDone can already rely on IsInitialized.
        S().initialized = true;
        if (initDone) initDone();
    });
}

void SocialClient::ActivateApp() { ++S().activations; }

bool SocialClient::IsLoggedIn() { return S().loggedIn; }

void SocialClient::LogIn(const std::vector<std::string>& permissions,
                         std::function<void(const SocialLogInResult&)> done) {
    Later([permissions, done = std::move(done)] {
        SocialLogInResult r;
        // Checked when the answer runs, not when it was asked for. Init and LogIn called in the
        // same frame therefore work in that order, because the clock runs equal times in the order
        // of asking.
        if (S().initialized && ServiceKnobs::Get().socialLogIn) {
            S().loggedIn = true;
            r.userId = "local-player";
            r.permissions = permissions;
        } else {
            r.cancelled = true;
        }
        if (done) done(r);
    });
}

void SocialClient::LogOut() { S().loggedIn = false; }

void SocialClient::ShareLink(const std::string& url, const std::string&, const std::string&,
                             const std::string&,
                             std::function<void(const SocialShareResult&)> done) {
    Later([url, done = std::move(done)] {
        SocialShareResult r;
        // Failure is told through `error`; `cancelled` stays false on both paths.
        if (!S().initialized) {
            r.error = "the social client is not initialised";
        } else {
            S().shared.push_back(url);
            ServiceToast::Show("Shared " + url);
        }
        if (done) done(r);
    });
}

const std::vector<std::string>& SocialClient::shared() { return S().shared; }
int SocialClient::activations() { return S().activations; }

void SocialClient::Reset() {
    // Taken from the old state before it is replaced, so callbacks still waiting no longer match.
    uint64_t gen = S().generation + 1;
    S() = State{};
    S().generation = gen;
}

SR_STATIC_RESET(SocialClient::Reset())

}  // namespace sr
