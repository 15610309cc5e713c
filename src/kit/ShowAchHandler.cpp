#include "kit/ShowAchHandler.h"

#include "kit/AdManager.h"
#include "platform/core/TypeRegistry.h"

namespace sr {

SR_REGISTER_COMPONENT(ShowAchHandler)

void ShowAchHandler::Describe(TypeInfo<ShowAchHandler>& t) { (void)t; }

void ShowAchHandler::OnClick() {
    if (AdManager* m = AdManager::instance.get()) m->ShowAchievements();
}

}  // namespace sr
