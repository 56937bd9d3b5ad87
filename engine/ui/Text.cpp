/*
 * Holds a label's string and turns it, with the label's style, into styled runs on demand. SetText
 * and the public fields only change data. The next call to runs() compares them with what the
 * cached runs were built from and rebuilds on a difference, so no setter has to flag a change.
 */
#include "engine/ui/Text.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

Text::Text() {
    color = Color::black();
}

void Text::SetText(std::string value) {
    text_ = std::move(value);
}

const std::vector<TextRun>& Text::runs() const {
    TextStyle base;
    base.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    base.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    base.color = color;
    base.size = fontSize;
    // Every input of the runs must be compared here and stored below; one left out would bring
    // back stale runs.
    bool same = cached_ && cachedFor_ == text_ && cachedRich_ == richText && cachedStyle_.bold == base.bold &&
                cachedStyle_.italic == base.italic && cachedStyle_.color == base.color &&
                cachedStyle_.size == base.size;
    if (same) return runs_;
    if (richText) {
        runs_ = ParseRichText(text_, base);
    } else {
        runs_.clear();
        // Empty text gives no runs at all, not one empty run.
        if (!text_.empty()) runs_.push_back({text_, base.bold, base.italic, base.color, base.size});
    }
    cachedFor_ = text_;
    cachedStyle_ = base;
    cachedRich_ = richText;
    // Tells runs built for an empty string from runs never built.
    cached_ = true;
    return runs_;
}

std::string Text::plainText() const {
    std::string out;
    for (const TextRun& r : runs()) out += r.text;
    return out;
}

namespace {
struct TextFields {
    static void Reflect(TypeBuilder<Text>& r) {
        r.Property("text", &Text::text, &Text::SetText);
        r.Field("fontSize", &Text::fontSize);
        r.Field("fontStyle", &Text::fontStyle);
        r.Field("alignment", &Text::alignment);
        r.Field("richText", &Text::richText);
        r.Field("wordWrap", &Text::wordWrap);
        r.Field("lineSpacing", &Text::lineSpacing);
        r.Field("font", &Text::font);
        r.Method("SetText", &Text::SetText);
    }
};
}  // namespace

HC_REGISTER_TYPE_WITH(Text, Graphic, TextFields::Reflect)

}  // namespace engine
