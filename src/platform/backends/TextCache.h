#pragma once
// Text for the interface: the system's DejaVu font through SDL2_ttf, laid out in a box
// (line breaks at '\n', optional word wrap, horizontal and vertical alignment) and
// drawn from white line textures that the painter tints. Line textures are kept while
// they are in use and dropped a while after.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/backends/TextureCache.h"
#include "platform/backends/UiAtlas.h"

typedef struct _TTF_Font TTF_Font;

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

struct PlacedLine {
    AtlasImage image;
    // Top-left corner of the line from the box's top-left corner, in pixels (y down).
    float x = 0, y = 0;
};

// Where the font is: $SCHOOLRUN_FONT, then the usual DejaVu places. "" when none.
std::string FindFontFile(bool bold);

// Splits text into lines that fit `maxWidth` (no limit when <= 0) at spaces, keeping
// explicit '\n' breaks. `measure` gives a string's width in pixels.
template <class Measure>
std::vector<std::string> WrapLines(const std::string& text, float maxWidth, Measure measure);

class TextCache {
  public:
    TextCache() = default;
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Starts SDL2_ttf and finds the font; false (logged once) leaves texts undrawn.
    // Lines go on the atlas when one is given and has room, else on textures of their own.
    bool Init(UiAtlas* atlas = nullptr);
    bool ready() const { return !fontFile_.empty(); }
    // The lines of `text` placed in a box of boxW x boxH pixels.
    void Layout(const std::string& text, const TextStyle& style, float boxW, float boxH,
                std::vector<PlacedLine>& out);
    // Width and height in pixels of one line.
    bool Measure(const std::string& line, int pixelSize, bool bold, int& w, int& h);
    // Forgets line textures not used for a while.
    void EndFrame();

  private:
    struct Entry {
        GlTexture texture;
        long lastUsed = 0;
    };
    TTF_Font* Font(int pixelSize, bool bold);
    bool LineImage(const std::string& line, int pixelSize, bool bold, AtlasImage& out);

    std::string fontFile_, boldFile_;
    std::unordered_map<int, TTF_Font*> fonts_;
    std::unordered_map<std::string, Entry> lines_;
    UiAtlas* atlas_ = nullptr;
    long frame_ = 0;
    bool ttfStarted_ = false;
};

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
