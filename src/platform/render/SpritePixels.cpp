#include "platform/render/SpritePixels.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/core/DataFile.h"

namespace sr::SpritePixels {

std::string PathOf(const std::string& dataDir, const std::string& sprite) {
    std::string rel = "sprites/" + sprite;
    // The match is case-sensitive: "coin" and "coin.png" both give sprites/coin.png, but
    // "coin.PNG" gives sprites/coin.PNG.png.
    if (rel.size() < 4 || rel.compare(rel.size() - 4, 4, ".png") != 0) rel += ".png";
    return dataDir.empty() ? rel : dataDir + "/" + rel;
}

std::shared_ptr<const Pixels> Load(const std::string& dataDir, const std::string& sprite,
                                   std::string& error) {
    if (!DataFile::SafeName(sprite)) {
        error = "\"" + sprite + "\" is not a picture name inside sprites/";
        return nullptr;
    }
    const std::string path = PathOf(dataDir, sprite);
    if (std::string why = DataFile::CheckFile(path, DataFile::kMaxPictureBytes); !why.empty()) {
        error = "cannot read picture " + path + ": " + why;
        return nullptr;
    }
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) {
        error = "cannot read picture " + path + ": " + img.message;
        png_image_free(&img);
        return nullptr;
    }
    // Checked before the pixels are read, so a huge picture costs no memory.
    if (img.width > 4096 || img.height > 4096) {
        error = "picture " + path + " is larger than 4096x4096";
        png_image_free(&img);
        return nullptr;
    }
    img.format = PNG_FORMAT_RGBA;
    auto px = std::make_shared<Pixels>();
    px->width = static_cast<int>(img.width);
    px->height = static_cast<int>(img.height);
    px->rgba.resize(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, px->rgba.data(), 0, nullptr)) {
        error = "cannot read picture " + path + ": " + img.message;
        png_image_free(&img);
        return nullptr;
    }
    return px;
}

std::array<float, 4> SampleRgba(const Pixels& px, float u, float v) {
    if (px.width <= 0 || px.height <= 0 || px.rgba.empty()) return {0, 0, 0, 0};
    if (!std::isfinite(u) || !std::isfinite(v)) return {0, 0, 0, 0};
    auto at = [&](int x, int yFromBottom, int c) {
        x = std::clamp(x, 0, px.width - 1);
        const int row = px.height - 1 - std::clamp(yFromBottom, 0, px.height - 1);
        return px.rgba[(static_cast<size_t>(row) * px.width + x) * 4 + c] / 255.0f;
    };
    // Pixel centres sit at half-integers, as for the GPU's linear filter.
    const float fx = std::clamp(u, 0.0f, 1.0f) * px.width - 0.5f;
    const float fy = std::clamp(v, 0.0f, 1.0f) * px.height - 0.5f;
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - x0, ty = fy - y0;
    std::array<float, 4> out{};
    for (int c = 0; c < 4; ++c) {
        const float a0 = at(x0, y0, c) * (1 - tx) + at(x0 + 1, y0, c) * tx;
        const float a1 = at(x0, y0 + 1, c) * (1 - tx) + at(x0 + 1, y0 + 1, c) * tx;
        out[c] = a0 * (1 - ty) + a1 * ty;
    }
    return out;
}

float SampleAlpha(const Pixels& px, float u, float v) { return SampleRgba(px, u, v)[3]; }

}  // namespace sr::SpritePixels
