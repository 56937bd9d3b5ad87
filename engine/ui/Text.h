#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/reflect/Codec.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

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
    LowerRight,
};
template <>
struct EnumNames<TextAlignment> {
    static constexpr std::array names{"UpperLeft",  "UpperCenter",  "UpperRight",
                                      "MiddleLeft", "MiddleCenter", "MiddleRight",
                                      "LowerLeft",  "LowerCenter",  "LowerRight"};
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
template <>
struct EnumNames<FontStyle> {
    static constexpr std::array names{"Normal", "Bold", "Italic", "BoldAndItalic"};
};

// The rich-text label: text drawn in its rect, with <b>, <i>, <color=…> and <size=…> markup when
// `richText` is on. The renderer draws `runs()`.
class Text : public Graphic {
public:
    Text();

    const std::string& text() const { return text_; }
    void SetText(std::string value);

    float fontSize = 32.0f;
    FontStyle fontStyle = FontStyle::Normal;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool richText = true;
    bool wordWrap = true;
    float lineSpacing = 1.0f;
    // A font file name under the system fonts; empty for the default.
    std::string font;

    // The text split into styled runs (one run of the whole text when `richText` is off), with the
    // label's colour, size and style as the base. Cached until the text or a base value changes.
    const std::vector<TextRun>& runs() const;
    // The text as shown, without markup.
    std::string plainText() const;

private:
    std::string text_;
    mutable std::vector<TextRun> runs_;
    mutable std::string cachedFor_;
    mutable TextStyle cachedStyle_;
    mutable bool cachedRich_ = false;
    mutable bool cached_ = false;
};

}  // namespace engine
