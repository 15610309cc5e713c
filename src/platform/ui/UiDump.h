#pragma once
// Reading the interface from outside: the host's --dump, scripted presses and tests.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/math/Math.h"

namespace sr {

class GameObject;
class World;

namespace ui {

// {"texts": {object path: text of every active Text},
//  "buttons": [paths of every active, interactable button],
//  "images": [{"path", "sprite", "fill", "visible"} of every image in an active object;
//             visible: enabled, not transparent, on enabled canvases, not collapsed]}
nlohmann::json DumpUi(World& w);

// An object by name or by path ("Page/Close"), active ones first; with includeInactive
// an inactive one is found when no active one matches.
GameObject* FindObject(World& w, const std::string& nameOrPath, bool includeInactive = false);

// Where a press on the named element lands: its rectangle's centre. Returns "" or why
// it cannot be pressed (no such active object, not on an enabled canvas, collapsed);
// `warning` tells when something else takes touches at that point.
std::string LocatePress(World& w, const std::string& nameOrPath, Vector2& centre,
                        std::string& warning);

// Adds the "ui" dump section and lets scripts press elements through this layer.
void InstallDumpAndPresses();

}  // namespace ui
}  // namespace sr
