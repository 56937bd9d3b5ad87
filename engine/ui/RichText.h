#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// A stretch of text drawn in one style.
struct TextRun {
    std::string text;
    bool bold = false;
    bool italic = false;
    Color color;
    float size = 0.0f;
    bool operator==(const TextRun&) const = default;
};

struct TextStyle {
    bool bold = false;
    bool italic = false;
    Color color = Color::white();
    float size = 32.0f;
};

// Splits marked-up text into runs. Understood tags: <b>…</b>, <i>…</i>, <color=#RRGGBB[AA]> or a
// colour name …</color>, <size=N> or <size=N%> …</size>. Tags nest; a closing tag ends the innermost
// open tag of its kind. Anything else that looks like a tag (unknown, malformed, or a stray closing
// tag) is kept as literal text. Neighbouring runs of the same style are merged; empty runs dropped.
std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base);
// The text with understood tags removed.
std::string StripRichText(std::string_view text);

}  // namespace engine
