#pragma once
// Files the game reads on the word of its data (scenes, prefabs, clips, sprites,
// animators, input scripts). A name from a data file is only ever a relative path
// inside its folder: no "..", nothing absolute, no backslash or NUL. What is opened
// must be a regular file (a folder, a FIFO or a device is refused before it is
// opened, so nothing blocks or streams without end) and no larger than its kind
// allows; JSON is refused past a nesting depth, so nothing built from it recurses
// without bound.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace sr::DataFile {

// Nesting allowed in a JSON data file; the game's own files stay well below it.
inline constexpr int kMaxJsonDepth = 64;
// Size caps by kind.
inline constexpr std::uintmax_t kMaxSceneBytes = 64u << 20;
inline constexpr std::uintmax_t kMaxJsonBytes = 16u << 20;
inline constexpr std::uintmax_t kMaxClipBytes = 32u << 20;
inline constexpr std::uintmax_t kMaxPictureBytes = 16u << 20;

// True when `name` may name a file inside a data folder.
bool SafeName(const std::string& name);
// `dir`/`folder`/`name` when `name` is safe; else "" with `error` set.
std::string PathIn(const std::string& dir, const std::string& folder, const std::string& name,
                   std::string& error);
// "" when `path` is a regular file of at most `maxBytes`; else why not.
std::string CheckFile(const std::string& path, std::uintmax_t maxBytes);
// Reads a checked file whole.
bool ReadText(const std::string& path, std::uintmax_t maxBytes, std::string& out,
              std::string& error);
// Parses JSON text (comments allowed); `what` names it in the error.
bool ParseJson(const std::string& text, const std::string& what, nlohmann::json& out,
               std::string& error);
// ReadText and ParseJson in one.
bool ReadJson(const std::string& path, std::uintmax_t maxBytes, nlohmann::json& out,
              std::string& error);

}  // namespace sr::DataFile
