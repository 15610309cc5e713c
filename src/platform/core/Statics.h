#pragma once
// Process-wide state (singletons' Instance fields, the game-state record) registers a
// reset here, so each test starts from a clean process state with one call.
#include <functional>

namespace sr {

class Statics {
  public:
    static void Register(std::function<void()> reset);
    static void ResetAll();
};

}  // namespace sr

// Registers `expr` to run on Statics::ResetAll(); use at namespace scope in a .cpp.
#define SR_STATIC_RESET(expr)                                      \
    static const bool SR_STATICS_CAT(sr_static_reset_, __LINE__) = \
        (::sr::Statics::Register([] { expr; }), true);
#define SR_STATICS_CAT_INNER(a, b) a##b
#define SR_STATICS_CAT(a, b) SR_STATICS_CAT_INNER(a, b)
