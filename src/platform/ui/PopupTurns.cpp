#include "platform/ui/PopupTurns.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "platform/core/Statics.h"

namespace sr {

namespace {

struct Turn {
    std::string who;
    std::function<void()> open;
};

struct State {
    std::string up;
    std::deque<Turn> waiting;
};

State& S() {
    static State s;
    return s;
}

// Opens waiting boxes until one stays up: a box may find, as its turn comes, that it has
// nothing left to show and hand the turn straight on.
void OpenNext() {
    State& s = S();
    while (s.up.empty() && !s.waiting.empty()) {
        Turn t = std::move(s.waiting.front());
        s.waiting.pop_front();
        s.up = t.who;
        if (t.open) t.open();
    }
}

}  // namespace

SR_STATIC_RESET(PopupTurns::Reset())

void PopupTurns::Ask(const std::string& who, std::function<void()> open) {
    State& s = S();
    if (s.up == who) return;
    if (std::any_of(s.waiting.begin(), s.waiting.end(),
                    [&](const Turn& t) { return t.who == who; }))
        return;
    s.waiting.push_back({who, std::move(open)});
    OpenNext();
}

void PopupTurns::Done(const std::string& who) {
    State& s = S();
    if (s.up == who) {
        s.up.clear();
        OpenNext();
        return;
    }
    s.waiting.erase(std::remove_if(s.waiting.begin(), s.waiting.end(),
                                   [&](const Turn& t) { return t.who == who; }),
                    s.waiting.end());
}

const std::string& PopupTurns::Up() { return S().up; }

std::vector<std::string> PopupTurns::Waiting() {
    std::vector<std::string> names;
    for (const Turn& t : S().waiting) names.push_back(t.who);
    return names;
}

void PopupTurns::Reset() {
    S().up.clear();
    S().waiting.clear();
}

}  // namespace sr
