#include "gameplay/ExitPrompt.h"

#include <utility>

#include "platform/core/Statics.h"

namespace sr::ExitPrompt {

namespace {
std::function<bool()> gQuery;
}  // namespace

SR_STATIC_RESET(gQuery = nullptr)

void SetQuery(std::function<bool()> isUp) { gQuery = std::move(isUp); }

bool Up() { return gQuery && gQuery(); }

}  // namespace sr::ExitPrompt
