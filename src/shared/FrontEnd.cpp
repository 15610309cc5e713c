#include "shared/FrontEnd.h"

#include "platform/core/Statics.h"

namespace sr {

namespace {
FrontEndKind gKind = FrontEndKind::PageList;
}  // namespace

SR_STATIC_RESET(gKind = FrontEndKind::PageList)

FrontEndKind FrontEnd::kind() { return gKind; }

void FrontEnd::set(FrontEndKind k) { gKind = k; }

const char* FrontEnd::Name(FrontEndKind k) {
    return k == FrontEndKind::StateDriven ? "state-driven" : "page-list";
}

std::optional<FrontEndKind> FrontEnd::Parse(const std::string& text) {
    if (text == "page-list") return FrontEndKind::PageList;
    if (text == "state-driven") return FrontEndKind::StateDriven;
    return std::nullopt;
}

std::string FrontEnd::HomeScene() { return HomeScene(gKind); }

std::string FrontEnd::HomeScene(FrontEndKind k) {
    return k == FrontEndKind::StateDriven ? "MenuScene" : "Menu";
}

std::string FrontEnd::LevelPageScene() {
    return gKind == FrontEndKind::StateDriven ? "LevelSelection" : "Menu";
}

}  // namespace sr
