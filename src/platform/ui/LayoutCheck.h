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

}  // namespace sr::ui
