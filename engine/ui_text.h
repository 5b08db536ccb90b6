// A UI text: what to write, how big, in which colour and where in its rectangle.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui_graphic.h"

namespace engine {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

// Holds the text only; the front end lays it out and draws it.
class Text : public Graphic {
  public:
    const std::string& text() const { return text_; }
    // Written over the text in place: a counter that changes each second keeps its storage.
    void SetText(std::string_view text) { text_.assign(text); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    TextAlignment alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style) { fontStyle_ = style; }

  private:
    std::string text_;
    int fontSize_ = 14;
    TextAlignment alignment_ = TextAlignment::UpperLeft;
    FontStyle fontStyle_ = FontStyle::Normal;
};

}  // namespace engine
