#include "kit/ShowLBHandler.h"

#include "kit/AdManager.h"
#include "platform/core/TypeInfo.h"

namespace sr {

void ShowLBHandler::Describe(TypeInfo<ShowLBHandler>& t) { (void)t; }

void ShowLBHandler::OnClick() {
    if (AdManager* m = AdManager::instance.get()) m->ShowLeaderBoards();
}

}  // namespace sr
