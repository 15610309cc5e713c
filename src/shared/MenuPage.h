#pragma once
// The page-list menu's pages, and the page it opens on when its scene next starts. The
// results screen chooses that page ("Next" comes back to the level page, "Home" to the
// main menu) before the menu scene exists, so the choice lives below both.
#include "platform/core/EnumTable.h"

namespace sr {

// The pages of the scene "Menu", in the order of `MenuManager::AllMenus`.
SR_ENUM(Menu, MainMenu = 0, CarSelection = 1, LevelSelection = 2, Store = 3, Settings = 4)

struct MenuPage {
    // Kept for the whole run, never stored.
    static inline Menu DefaultMenu = Menu::MainMenu;
};

}  // namespace sr
