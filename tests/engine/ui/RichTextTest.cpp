/*
 * Checks how marked-up text is split into styled runs, first through the parser itself and then
 * through a Text label that supplies the base style. Expected runs are built with Styled(), whose
 * defaults equal the parser's default style. Tags that are unknown, malformed or unmatched are
 * expected to stay in the text as written.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "support/Sandbox.h"

using namespace engine;

namespace engine {
// Kept in TextRun's own namespace, where googletest finds it by argument-dependent lookup and
// prints readable runs when a comparison fails.
void PrintTo(const TextRun& r, std::ostream* os) {
    *os << "'" << r.text << "'" << (r.bold ? " b" : "") << (r.italic ? " i" : "") << " size " << r.size
        << " rgba " << r.color.r << "," << r.color.g << "," << r.color.b << "," << r.color.a;
}
}  // namespace engine

namespace {

// The defaults of white and 32 must match the empty style given to ParseRichText; the 50% case
// relies on this, as half of 32 is 16.
TextRun Styled(const char* text, bool b = false, bool i = false, Color c = Color::white(),
               float size = 32.0f) {
    return {text, b, i, c, size};
}

}  // namespace

TEST(RichTextTest, TagsSplitTheTextIntoStyledRuns) {
    const Color red = Color::red();
    // The hex byte 80 is 128, and 128 / 255 is 0.5019608. The last pair of the eight digits is
    // alpha.
    const Color teal{0.0f, 0.5019608f, 0.5019608f, 0.5019608f};
    struct Case {
        const char* text;
        std::vector<TextRun> want;
    };
    // Closing tags need not nest: in "<b>x<color=red>y</b>z</color>" the bold ends before the
    // colour, so z is red but not bold. Tags around nothing give no run, and an unclosed tag
    // applies to the end of the text.
    const Case cases[] = {
        {"plain", {Styled("plain")}},
        {"", {}},
        {"a<b>b</b>c", {Styled("a"), Styled("b", true), Styled("c")}},
        {"<b><i>both</i> bold</b>", {Styled("both", true, true), Styled(" bold", true)}},
        {"<color=#FF0000>red</color>", {Styled("red", false, false, red)}},
        {"<color=#00808080>teal</color>", {Styled("teal", false, false, teal)}},
        {"<color=red>x</color>", {Styled("x", false, false, red)}},
        {"<size=40>big</size><size=50%>half</size>",
         {Styled("big", false, false, Color::white(), 40), Styled("half", false, false, Color::white(), 16)}},
        {"<b>x<color=red>y</b>z</color>",
         {Styled("x", true), Styled("y", true, false, red), Styled("z", false, false, red)}},
        {"unclosed <b>bold", {Styled("unclosed "), Styled("bold", true)}},
        {"stray </b> tag", {Styled("stray </b> tag")}},
        {"<u>unknown</u>", {Styled("<u>unknown</u>")}},
        {"<color=#GG0000>bad</color>", {Styled("<color=#GG0000>bad</color>")}},
        {"<size=-3>neg", {Styled("<size=-3>neg")}},
        {"1 < 2 <b>yes</b>", {Styled("1 < 2 "), Styled("yes", true)}},
        {"no end <b", {Styled("no end <b")}},
        {"<b></b>", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseRichText(c.text, {}), c.want) << c.text;
    EXPECT_EQ(StripRichText("<b>Level</b> <color=#FFFF00>3</color>"), "Level 3");
}

TEST(RichTextTest, LabelRunsTakeItsStyleAndFollowChanges) {
    test::Sandbox sandbox;
    auto* label = sandbox.CreateWith<Text>("Label");
    label->SetText("<i>fish</i> 12");
    label->color = Color::green();
    label->fontSize = 20;
    label->fontStyle = FontStyle::Bold;
    // The label's bold joins the italic tag instead of being replaced by it, and both runs take
    // its colour and size.
    EXPECT_EQ(label->runs(), (std::vector<TextRun>{Styled("fish", true, true, Color::green(), 20),
                                                   Styled(" 12", true, false, Color::green(), 20)}));
    // runs() has already been called once, so a stale cached result would still be green here.
    label->color = Color::red();
    EXPECT_EQ(label->runs().front().color, Color::red()) << "the cache follows the label's colour";
    label->richText = false;
    EXPECT_EQ(label->plainText(), "<i>fish</i> 12");
}
