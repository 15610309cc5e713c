#include "kit/ShowAchHandler.h"

#include "kit/AdManager.h"
#include "platform/core/TypeInfo.h"

namespace sr {

void ShowAchHandler::Describe(TypeInfo<ShowAchHandler>& t) { (void)t; }

void ShowAchHandler::OnClick() {
    if (AdManager* m = AdManager::instance.get()) m->ShowAchievements();
}

}  // namespace sr
