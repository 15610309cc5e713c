#pragma once
// How a label's text sits in its box: lines broken at '\n' and, when a line runs wider
// than the box, at spaces; a best-fit label steps its size down until its lines fit.
// The renderer measures with the real font; runs without a window measure with the
// font's advance table (`TableFont`), so both come to the same lines and the same "fits".
#include <string>
#include <vector>

namespace sr {

enum class TextAlignH { Left = 0, Center = 1, Right = 2 };
enum class TextAlignV { Top = 0, Middle = 1, Bottom = 2 };

struct TextStyle {
    int pixelSize = 32;
    TextAlignH alignH = TextAlignH::Left;
    TextAlignV alignV = TextAlignV::Top;
    bool wrap = true;
    bool bold = false;
    float lineSpacing = 1.0f;
    // When above 0: shrink from pixelSize down to this until the text fits the box.
    int minPixelSize = 0;
};

// Sizes of one font at a pixel size: what laying out needs to know.
class FontSizer {
  public:
    virtual ~FontSizer() = default;
    // False when the font cannot be had at this size.
    virtual bool Select(int pixelSize, bool bold) = 0;
    // Width in pixels of one line at the selected size.
    virtual float Width(const std::string& line) = 0;
    // Distance between baselines, and the height of one line's glyph box.
    virtual float LineSkip() = 0;
    virtual float Height() = 0;
};

struct TextFit {
    int pixelSize = 0;
    std::vector<std::string> lines;
    float width = 0, height = 0;  // of the laid-out block, in pixels
    bool fits = false;            // the block lies inside the box
    bool ok = false;              // false when the font could not be had
};

// The lines of `text` in a box of boxW x boxH pixels, after any best-fit shrinking.
TextFit FitText(const std::string& text, const TextStyle& style, float boxW, float boxH,
                FontSizer& font);

// The game's font (DejaVu Sans) measured from its advance table: no font file, no
// window. Characters the table lacks count one em wide, so a guess errs towards "does
// not fit".
class TableFont : public FontSizer {
  public:
    bool Select(int pixelSize, bool bold) override;
    float Width(const std::string& line) override;
    float LineSkip() override;
    float Height() override;

  private:
    int px_ = 14;
    bool bold_ = false;
};

// Splits text into lines that fit `maxWidth` (no limit when <= 0) at spaces, keeping
// explicit '\n' breaks. `measure` gives a string's width in pixels.
template <class Measure>
std::vector<std::string> WrapLines(const std::string& text, float maxWidth, Measure measure) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        std::string para =
            text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!para.empty() && para.back() == '\r') para.pop_back();
        if (maxWidth <= 0 || measure(para) <= maxWidth) {
            out.push_back(para);
        } else {
            std::string line;
            size_t i = 0;
            while (i < para.size()) {
                size_t sp = para.find(' ', i);
                std::string word =
                    para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
                std::string trial = line.empty() ? word : line + " " + word;
                if (!line.empty() && measure(trial) > maxWidth) {
                    out.push_back(line);
                    line = word;
                } else {
                    line = trial;
                }
                if (sp == std::string::npos) break;
                i = sp + 1;
            }
            out.push_back(line);
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return out;
}

}  // namespace sr
