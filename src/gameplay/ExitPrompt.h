#pragma once
// Whether the back key's exit prompt is on screen (the kit's native popup or the makers'
// exit page): a player asked whether to quit is not driving, so the level holds its play
// while it is up. The kit's exit prompt installs the question when it wakes; without it
// (a level opened without the kit's first scene) no prompt is ever up.
#include <functional>

namespace sr::ExitPrompt {

// nullptr (an empty function) removes it.
void SetQuery(std::function<bool()> isUp);
bool Up();

}  // namespace sr::ExitPrompt
