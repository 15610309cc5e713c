#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sr {

namespace {

struct FontTable {
    int unitsPerEm, ascent, descent, lineGap;
    uint16_t advance[224];  // characters 32 to 255
};

#include "platform/ui/FontAdvances.inc"

// The next code point of UTF-8 text; a broken sequence counts as one unknown character.
uint32_t NextCodePoint(const std::string& s, size_t& i) {
    auto c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    uint32_t cp = c & (0x3F >> more);
    for (; more > 0 && i < s.size(); --more) {
        auto n = static_cast<unsigned char>(s[i]);
        if ((n & 0xC0) != 0x80) break;
        cp = (cp << 6) | (n & 0x3F);
        ++i;
    }
    return more ? 0xFFFD : cp;
}

}  // namespace

TextFit FitText(const std::string& text, const TextStyle& style, float boxW, float boxH,
                FontSizer& font) {
    TextFit fit;
    int px = std::clamp(style.pixelSize, 4, 300);
    const int minPx = style.minPixelSize > 0 ? std::clamp(style.minPixelSize, 4, px) : px;
    for (;;) {
        if (!font.Select(px, style.bold)) return fit;
        auto measure = [&](const std::string& s) { return s.empty() ? 0.0f : font.Width(s); };
        fit.lines = WrapLines(text, style.wrap ? boxW : 0.0f, measure);
        fit.height =
            font.LineSkip() * style.lineSpacing * static_cast<float>(fit.lines.size() - 1) +
            font.Height();
        fit.width = 0;
        for (const auto& l : fit.lines) fit.width = std::max(fit.width, measure(l));
        fit.fits = fit.height <= boxH && fit.width <= boxW;
        if (fit.fits || px <= minPx) break;
        px = std::max(minPx, std::min(px - 1, static_cast<int>(static_cast<float>(px) * 0.9f)));
    }
    fit.pixelSize = px;
    fit.ok = true;
    return fit;
}

bool TableFont::Select(int pixelSize, bool bold) {
    px_ = pixelSize;
    bold_ = bold;
    return pixelSize > 0;
}

float TableFont::Width(const std::string& line) {
    const FontTable& t = bold_ ? kBold : kRegular;
    float scale = static_cast<float>(px_) / static_cast<float>(t.unitsPerEm);
    float w = 0;
    // The renderer's font is hinted: each advance lands on a whole pixel.
    for (size_t i = 0; i < line.size();) {
        uint32_t cp = NextCodePoint(line, i);
        int units = cp >= 32 && cp <= 255 ? t.advance[cp - 32] : t.unitsPerEm;
        w += std::round(static_cast<float>(units) * scale);
    }
    return w;
}

float TableFont::LineSkip() {
    const FontTable& t = bold_ ? kBold : kRegular;
    return std::ceil(static_cast<float>(t.ascent + t.descent + t.lineGap) *
                     static_cast<float>(px_) / static_cast<float>(t.unitsPerEm));
}

float TableFont::Height() {
    const FontTable& t = bold_ ? kBold : kRegular;
    return std::ceil(static_cast<float>(t.ascent + t.descent) * static_cast<float>(px_) /
                     static_cast<float>(t.unitsPerEm));
}

}  // namespace sr
