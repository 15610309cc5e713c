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
#include "platform/ui/TextLayout.h"

typedef struct _TTF_Font TTF_Font;

namespace sr {

struct PlacedLine {
    AtlasImage image;
    // Top-left corner of the line from the box's top-left corner, in pixels (y down).
    float x = 0, y = 0;
};

// Where the font is: $SCHOOLRUN_FONT, then the usual DejaVu places. "" when none.
std::string FindFontFile(bool bold);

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

}  // namespace sr
