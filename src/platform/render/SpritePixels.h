#pragma once
// CPU copies of sprite pictures, for code that reads what a sprite shows rather than
// drawing it (a hit test against a button's alpha). Sprites are found as the renderer
// finds them: data/sprites/<name>, ".png" added unless the name ends with it.
#include <array>
#include <memory>
#include <string>

#include "platform/render/Pixels.h"

namespace sr {

namespace SpritePixels {

// The file a sprite name stands for, under `dataDir`.
std::string PathOf(const std::string& dataDir, const std::string& sprite);

// Every pixel of the sprite's picture as RGBA, rows top first; null with the reason in
// `error` when the file is missing, cannot be decoded or is larger than 4096x4096.
std::shared_ptr<const Pixels> Load(const std::string& dataDir, const std::string& sprite,
                                   std::string& error);

// The alpha (0..1) at texture coordinates (u, v), v counted from the picture's bottom
// edge as a texture's are, with bilinear filtering between the four nearest pixel
// centres; coordinates outside 0..1 are clamped to the edge.
float SampleAlpha(const Pixels& px, float u, float v);
// The colour and alpha (each 0..1) at (u, v), filtered and clamped as SampleAlpha.
std::array<float, 4> SampleRgba(const Pixels& px, float u, float v);

}  // namespace SpritePixels
}  // namespace sr
