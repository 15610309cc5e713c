/*
 * Keeps one in-memory record of sign-in state, scores and achievement progress, and answers
 * callers through callbacks. Initialize has to come before Authenticate, and a successful
 * Authenticate before ReportProgress or ReportScore will store anything. Answers that need no
 * prompt go through ServiceClock with no delay, so they arrive on a later frame and not inside the
 * call that asked. Each pending answer remembers the generation it was asked in; Reset raises that
 * number, so answers from before it are dropped.
 */
#include "platform/services/GamesServiceClient.h"

#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/services/ServiceClock.h"
#include "platform/services/ServiceKnobs.h"
#include "platform/services/ServiceOverlay.h"

namespace sr {

namespace {

struct State {
    bool debugLog = false, initialized = false, active = false, authenticated = false;
    bool signingIn = false;
    std::string leaderboard;
    std::map<std::string, double> achievements;
    // Each accepted report is appended, so one board can appear many times, in the order reported.
    std::vector<std::pair<std::string, int64_t>> scores;
    int prompts = 0;
    // The one value Reset carries over, raised by one, so that pending callbacks can tell they are
    // stale.
    uint64_t generation = 0;
};

State& S() {
    static State s;
    return s;
}

// The result is fixed now but takes effect when the timer runs. The state changes before `done` is
// called, so a callback that asks IsAuthenticated sees the new answer. A failure does not sign out
// a player who is already signed in.
void Answer(std::function<void(bool)> done, bool ok) {
    uint64_t gen = S().generation;
    ServiceClock::After(0.0f, [gen, done = std::move(done), ok] {
        if (S().generation != gen) return;
        if (ok) S().authenticated = true;
        S().signingIn = false;
        if (done) done(ok);
    });
}

}  // namespace

void GamesServiceClient::EnableDebugLog(bool on) { S().debugLog = on; }

void GamesServiceClient::Initialize(const GamesServiceConfig&) { S().initialized = true; }

void GamesServiceClient::Activate() { S().active = true; }

void GamesServiceClient::SetDefaultLeaderboard(const std::string& id) { S().leaderboard = id; }

bool GamesServiceClient::IsAuthenticated() { return S().authenticated; }

void GamesServiceClient::Authenticate(bool silent, std::function<void(bool)> done) {
    State& s = S();
    if (!s.initialized || s.signingIn) {
        Answer(std::move(done), false);
        return;
    }
    const ServiceKnobs& k = ServiceKnobs::Get();
    // An attempt that needs no prompt: a player already signed in succeeds whatever the knob says,
    // otherwise silentSignIn decides.
    if (silent || s.authenticated) {
        Answer(std::move(done), s.authenticated || k.silentSignIn);
        return;
    }
    // Counted before the knob is looked at, so a sign-in answered by Accept or Decline counts as a
    // prompt although no screen opens.
    ++s.prompts;
    if (k.signIn != SignInAnswer::Ask) {
        Answer(std::move(done), k.signIn == SignInAnswer::Accept);
        return;
    }
    s.signingIn = true;
    OverlaySpec o;
    o.name = "SignIn";
    o.title = "Games service";
    o.body = "Sign in to keep your achievements\nand see the leaderboard";
    o.okLabel = "Sign in";
    o.cancelLabel = "Not now";
    uint64_t gen = s.generation;
    // Runs straight from the button press that ends the screen, not through the clock, so it needs
    // its own generation check.
    o.done = [gen, done = std::move(done)](bool ok) {
        if (S().generation != gen) return;
        S().signingIn = false;
        if (ok) S().authenticated = true;
        if (done) done(ok);
    };
    // With no screen up, no press will clear the flag, and the next Authenticate would be refused
    // as already in progress.
    if (!ServiceOverlay::Open(std::move(o))) s.signingIn = false;
}

void GamesServiceClient::ShowLeaderboardUI() {
    const State& s = S();
    std::string body;
    // Only scores of the default leaderboard are listed, in report order and not sorted by value.
    for (auto& [board, score] : s.scores)
        if (board == s.leaderboard) body += "You   " + std::to_string(score) + "\n";
    OverlaySpec o;
    o.name = "Leaderboard";
    o.title = "Leaderboard";
    o.body = body.empty() ? "No scores yet" : body;
    o.autoOk = ServiceKnobs::Get().autoClose;
    ServiceOverlay::Open(std::move(o));
}

void GamesServiceClient::ShowAchievementsUI() {
    const State& s = S();
    std::string body;
    for (auto& [id, pct] : s.achievements)
        body += id + (pct >= 100.0 ? "   unlocked\n" : "   in progress\n");
    OverlaySpec o;
    o.name = "Achievements";
    o.title = "Achievements";
    o.body = body.empty() ? "None unlocked yet" : body;
    o.autoOk = ServiceKnobs::Get().autoClose;
    ServiceOverlay::Open(std::move(o));
}

void GamesServiceClient::ReportProgress(const std::string& id, double percent,
                                        std::function<void(bool)> done) {
    bool ok = S().authenticated && !id.empty();
    if (ok) {
        // The lookup creates a missing entry at 0, and progress only goes up: reports of 40, 25
        // and 60 leave 40, 40 and 60. A first report of 0 still makes the achievement show as in
        // progress.
        double& have = S().achievements[id];
        if (percent > have) have = percent;
    }
    uint64_t gen = S().generation;
    ServiceClock::After(0.0f, [gen, done = std::move(done), ok] {
        if (S().generation == gen && done) done(ok);
    });
}

void GamesServiceClient::ReportScore(int64_t score, const std::string& leaderboard,
                                     std::function<void(bool)> done) {
    // Decided at the time of the call: signing in before the callback arrives does not rescue a
    // refused score.
    bool ok = S().authenticated && !leaderboard.empty();
    if (ok) S().scores.emplace_back(leaderboard, score);
    uint64_t gen = S().generation;
    ServiceClock::After(0.0f, [gen, done = std::move(done), ok] {
        if (S().generation == gen && done) done(ok);
    });
}

const std::map<std::string, double>& GamesServiceClient::achievements() { return S().achievements; }
const std::vector<std::pair<std::string, int64_t>>& GamesServiceClient::scores() {
    return S().scores;
}
int GamesServiceClient::prompts() { return S().prompts; }

void GamesServiceClient::Reset() {
    // A fresh State starts at generation 0 again, which could match callbacks still waiting, so
    // the next number is worked out first and put back afterwards.
    uint64_t gen = S().generation + 1;
    S() = State{};
    S().generation = gen;
}

SR_STATIC_RESET(GamesServiceClient::Reset())

}  // namespace sr
