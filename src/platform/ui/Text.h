#pragma once
// A label: text with line breaks ("\n"), laid out inside the element's rectangle.
// Labels do not take touches unless the scene says so, so a button's caption never
// hides the button. "SetText" is callable by name (a button can set a label).
#include <string>

#include "platform/core/EnumTable.h"
#include "platform/ui/Graphic.h"

namespace sr {

SR_ENUM(TextAnchor, UpperLeft = 0, UpperCenter = 1, UpperRight = 2, MiddleLeft = 3,
        MiddleCenter = 4, MiddleRight = 5, LowerLeft = 6, LowerCenter = 7, LowerRight = 8)
SR_ENUM(FontStyle, Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3)

class Text : public Graphic {
  public:
    Text() : Graphic(false) {}
    static void Describe(TypeInfo<Text>& t);

    const std::string& text() const { return text_; }
    void setText(std::string s) { text_ = std::move(s); }
    int fontSize() const { return fontSize_; }
    void setFontSize(int s) { fontSize_ = s < 1 ? 1 : s; }
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a) { alignment_ = a; }
    FontStyle fontStyle() const { return fontStyle_; }
    void setFontStyle(FontStyle s) { fontStyle_ = s; }
    float lineSpacing() const { return lineSpacing_; }
    // Font file name; "" is the default font.
    const std::string& font() const { return font_; }
    // Shrink the size (down to minFontSize) until the text fits the rectangle.
    bool bestFit() const { return bestFit_; }
    int minFontSize() const { return minFontSize_; }

  private:
    std::string text_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    FontStyle fontStyle_ = FontStyle::Normal;
    float lineSpacing_ = 1.0f;
    std::string font_;
    bool bestFit_ = false;
    int minFontSize_ = 10;
};

}  // namespace sr
