/*
 * Keeps one shared hook table, created on first use and emptied by Reset.
 */
#include "kit/KitPages.h"

#include "platform/core/Statics.h"

namespace sr {

KitPages& KitPages::Get() {
    static KitPages p;
    return p;
}

void KitPages::Reset() { Get() = KitPages{}; }

SR_STATIC_RESET(KitPages::Reset())

}  // namespace sr
