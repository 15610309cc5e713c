#pragma once
// Which of the two menu front ends this run shows: the page-list menu (one scene, five
// pages) or the state-driven one (a main-menu scene and a level-and-bus scene). The
// host chooses it once from the settings and the command line; every way back from a
// level asks here for the scene to go to.
#include <optional>
#include <string>

namespace sr {

enum class FrontEndKind { PageList, StateDriven };

class FrontEnd {
  public:
    static FrontEndKind kind();
    static void set(FrontEndKind k);

    // "page-list" or "state-driven".
    static const char* Name(FrontEndKind k);
    static std::optional<FrontEndKind> Parse(const std::string& text);

    // The front end's first scene: build index 1, and where "Home" goes.
    static std::string HomeScene();
    static std::string HomeScene(FrontEndKind k);
    // Where "Next" goes: the scene with the level page.
    static std::string LevelPageScene();
};

}  // namespace sr
