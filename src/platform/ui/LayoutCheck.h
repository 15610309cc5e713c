#pragma once
// The faults a player sees in a laid-out screen, read from the interface dump's "layout"
// list (ui::DumpLayout): two buttons on top of each other, a button hidden under
// another, something that takes touches running off the screen, a label whose text
// does not fit its box or runs off the screen. Under a modal page (a veil over the whole
// screen that takes touches) only the page's own buttons count. Tests walk the pages with it;
// anyone can run the same rules on a --dump from outside.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace sr::ui {

// One line per fault, naming the elements; empty when the screen is sound.
std::vector<std::string> LayoutFaults(const nlohmann::json& layout, float screenW, float screenH);

// The lowest contrast ratio a text reaches against what is drawn behind it, at a few
// points of its box: the images under it, composed in drawing order, their sprites read
// from `dataDir`; where they do not hide the world (see-through panels, a sprite not on
// disk, nothing at all), the world counts as the worst of black and white. A text that
// an opaque picture drawn after it hides is not weighed. One line per text that falls
// under `minRatio`.
std::vector<std::string> ContrastFaults(const nlohmann::json& layout, const std::string& dataDir,
                                        float minRatio = 4.5f);

// The contrast ratio of two opaque colours (0..1 sRGB each), from 1 to 21.
float ContrastRatio(const float a[3], const float b[3]);

}  // namespace sr::ui
