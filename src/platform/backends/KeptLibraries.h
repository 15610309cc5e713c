#pragma once
// Libraries that the GL driver, SDL's video and sound drivers open for themselves stay
// mapped to the process's end. Unloaded, the memory they still hold is found by the
// leak checker with nothing pointing at it (their own globals went with them), and
// named by no module, so no suppression could tell it from a leak of ours; a window or
// sound device opened again later also skips loading them a second time.
#include <string>
#include <vector>

namespace sr {

// The paths of the shared libraries mapped now.
std::vector<std::string> MappedLibraries();
// Keeps every library mapped now that `before` did not hold loaded until the end.
void KeepLibrariesLoadedSince(const std::vector<std::string>& before);

}  // namespace sr
