#pragma once
// Turns downloaded bytes into RGBA pixels. The size is read from the file's header
// before anything is decoded, so a small file that claims a huge picture is refused
// (or, for a JPEG, decoded smaller) without allocating it. PNG and JPEG are understood.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sr {

struct DecodedPicture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows top first
};

class PictureDecoder {
  public:
    // Reads the width and height from a PNG or JPEG header; false for anything else.
    static bool PeekSize(std::string_view bytes, int& width, int& height);
    // "" and the pixels, or the reason the bytes are not a picture of at most
    // maxSide x maxSide pixels. A picture of more than `maxPixels` pixels is refused, from
    // its header, before anything is decoded; a JPEG is decoded at a half, a quarter or
    // an eighth of its size instead, whichever first fits (the pixels are never made at
    // full size).
    static std::string Decode(std::string_view bytes, int maxSide, DecodedPicture& out,
                              long long maxPixels = 1ll << 62);
};

}  // namespace sr
