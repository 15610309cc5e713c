#pragma once
// Reading the interface from outside: the host's --dump, scripted presses and tests.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/math/Math.h"

namespace sr {

class GameObject;
class Text;
class World;
struct Affine2D;
struct UiRect;

namespace ui {

// {"texts": {object path: text of every active Text},
//  "buttons": [paths of every active, interactable button],
//  "images": [{"path", "sprite", "fill", "visible"} of every image in an active object;
//             visible: enabled, not transparent, on enabled canvases, not collapsed],
//  "screen": [width, height],
//  "layout": DumpLayout}
nlohmann::json DumpUi(World& w);

// Every element drawn on the screen, back to front, as the player meets it:
// [{"path", "kind": "image" or "text", "rect": [x, y, width, height] in screen pixels
//   (origin at the bottom-left corner, y up; the bounds of a turned element),
//   "touch": whether it takes touches,
//   "text", "fits": a label's text and whether it fits its box at the drawn size,
//   "button": true on an interactable button's own picture,
//   "coveredBy": on a button that a touch at its centre does not reach: what takes that
//                touch instead ("" for nothing)}]
// Collapsed elements, elements wholly off the screen, empty labels and see-through
// pictures that take no touches are left out.
nlohmann::json DumpLayout(World& w);

// Whether a label's text fits its rectangle at the size the renderer draws it (after
// best-fit shrinking), measured with the font's advance table.
bool TextFitsBox(const Text& t, const Affine2D& toScreen, const UiRect& rect);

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
