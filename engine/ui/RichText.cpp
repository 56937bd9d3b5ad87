/*
 * Turns marked-up text into styled runs in one pass from left to right. ParseRichText cuts the
 * input at angle brackets and hands plain stretches to Parser::Text and tag bodies to ReadTag,
 * whose result goes to Parser::Apply. The parser holds a stack of open tags, each with the full
 * style in force inside it, and the top entry styles the next text. A tag that ReadTag or Apply
 * refuses goes back through Text with its brackets.
 */
#include "engine/ui/RichText.h"

#include <cstdlib>
#include <optional>

namespace engine {

namespace {

struct NamedColor {
    const char* name;
    Color color;
};
constexpr NamedColor kNamedColors[] = {
    {"white", Color::white()},
    {"black", Color::black()},
    {"red", Color::red()},
    {"green", Color::green()},
    {"blue", Color::blue()},
    {"yellow", Color::yellow()},
    {"grey", Color::gray()},
    {"gray", Color::gray()},
    {"orange", {1.0f, 0.5f, 0.0f, 1.0f}},
    {"purple", {0.63f, 0.13f, 0.94f, 1.0f}},
};

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Quotes around the value are optional, names must match the table exactly and alpha defaults to
// 1. The value #FF8000 gives 1, 128 / 255 = 0.502 and 0.
std::optional<Color> ParseColor(std::string_view v) {
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (!v.empty() && v[0] == '#') {
        if (v.size() != 7 && v.size() != 9) return std::nullopt;
        float c[4] = {1, 1, 1, 1};
        for (size_t i = 0; i * 2 + 1 < v.size(); ++i) {
            int hi = Hex(v[1 + i * 2]), lo = Hex(v[2 + i * 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return Color{c[0], c[1], c[2], c[3]};
    }
    for (const NamedColor& n : kNamedColors) {
        if (v == n.name) return n.color;
    }
    return std::nullopt;
}

// A percentage scales the size in force around the tag: 150% inside 32 gives 48.
std::optional<float> ParseSize(std::string_view v, float current) {
    bool percent = !v.empty() && v.back() == '%';
    if (percent) v.remove_suffix(1);
    if (v.empty()) return std::nullopt;
    // strtof needs a terminated string, which a view doesn't promise.
    std::string s(v);
    char* end = nullptr;
    float n = std::strtof(s.c_str(), &end);
    // The end check refuses trailing text such as 12px; the negated comparison refuses zero,
    // negatives and NaN.
    if (end != s.c_str() + s.size() || !(n > 0.0f)) return std::nullopt;
    return percent ? current * n / 100.0f : n;
}

enum class TagKind { Bold, Italic, Color, Size };

struct Tag {
    TagKind kind;
    bool closing;
    std::string_view value;
};

std::optional<Tag> ReadTag(std::string_view body) {
    bool closing = !body.empty() && body[0] == '/';
    if (closing) body.remove_prefix(1);
    std::string_view name = body, value;
    if (auto eq = body.find('='); eq != std::string_view::npos) {
        name = body.substr(0, eq);
        value = body.substr(eq + 1);
    }
    // A closing tag carries no value, so /color=red is refused.
    if (closing && !value.empty()) return std::nullopt;
    if (name == "b")
        return value.empty() ? std::optional<Tag>(Tag{TagKind::Bold, closing, {}}) : std::nullopt;
    if (name == "i")
        return value.empty() ? std::optional<Tag>(Tag{TagKind::Italic, closing, {}}) : std::nullopt;
    // A missing value passes here and is refused by Apply, when ParseColor or ParseSize finds
    // nothing to read.
    if (name == "color") return Tag{TagKind::Color, closing, value};
    if (name == "size") return Tag{TagKind::Size, closing, value};
    return std::nullopt;
}

class Parser {
public:
    // The bottom entry holds the base style; its kind is only a filler, as the loops over open
    // tags stop at index 1.
    explicit Parser(const TextStyle& base) { stack_.push_back({base, TagKind::Bold, true, {}}); }

    void Text(std::string_view s) {
        if (s.empty()) return;
        const TextStyle& st = stack_.back().style;
        if (!runs_.empty()) {
            TextRun& last = runs_.back();
            // Joining here lets the caller pass literal text in pieces, and a tag pair around
            // nothing doesn't split the text on either side of it.
            if (last.bold == st.bold && last.italic == st.italic && last.color == st.color &&
                last.size == st.size) {
                last.text.append(s);
                return;
            }
        }
        runs_.push_back({std::string(s), st.bold, st.italic, st.color, st.size});
    }

    // False when the tag means nothing here and stays literal.
    bool Apply(const Tag& tag) {
        if (tag.closing) {
            for (size_t i = stack_.size(); i-- > 1;) {
                if (stack_[i].kind == tag.kind) {
                    // When bold is closed while an italic tag opened inside it is still open, the
                    // bold entry is taken out from under the italic one. The italic entry's stored
                    // style has bold set until Restyle rebuilds it, after which the text is italic
                    // only.
                    stack_.erase(stack_.begin() + static_cast<std::ptrdiff_t>(i));
                    Restyle();
                    return true;
                }
            }
            return false;
        }
        TextStyle st = stack_.back().style;
        switch (tag.kind) {
            case TagKind::Bold:
                st.bold = true;
                break;
            case TagKind::Italic:
                st.italic = true;
                break;
            case TagKind::Color: {
                auto c = ParseColor(tag.value);
                if (!c) return false;
                st.color = *c;
                break;
            }
            case TagKind::Size: {
                auto s = ParseSize(tag.value, st.size);
                if (!s) return false;
                st.size = *s;
                break;
            }
        }
        // The value is a view into the caller's text, which must therefore outlive the parser.
        stack_.push_back({st, tag.kind, false, tag.value});
        return true;
    }

    std::vector<TextRun> Take() { return std::move(runs_); }

private:
    struct Open {
        TextStyle style;
        TagKind kind;
        bool base;
        std::string_view value;
    };
    // Closing a tag below the top re-derives the styles of the tags still open above it.
    void Restyle() {
        for (size_t i = 1; i < stack_.size(); ++i) {
            TextStyle st = stack_[i - 1].style;
            const Open& o = stack_[i];
            switch (o.kind) {
                case TagKind::Bold:
                    st.bold = true;
                    break;
                case TagKind::Italic:
                    st.italic = true;
                    break;
                case TagKind::Color:
                    // The value was already parsed once when the tag was opened, so the fallback
                    // isn't reached.
                    st.color = ParseColor(o.value).value_or(st.color);
                    break;
                case TagKind::Size:
                    st.size = ParseSize(o.value, st.size).value_or(st.size);
                    break;
            }
            stack_[i].style = st;
        }
    }

    std::vector<Open> stack_;
    std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base) {
    Parser p(base);
    size_t i = 0;
    while (i < text.size()) {
        size_t lt = text.find('<', i);
        if (lt == std::string_view::npos) {
            p.Text(text.substr(i));
            break;
        }
        size_t gt = text.find('>', lt + 1);
        if (gt == std::string_view::npos) {
            // With no closing bracket left, nothing further can be a tag, so the rest from i is
            // literal.
            p.Text(text.substr(i));
            break;
        }
        size_t nextLt = text.find('<', lt + 1);
        if (nextLt != std::string_view::npos && nextLt < gt) {
            // "a < b <b>": the first '<' opens nothing.
            p.Text(text.substr(i, nextLt - i));
            i = nextLt;
            continue;
        }
        p.Text(text.substr(i, lt - i));
        auto tag = ReadTag(text.substr(lt + 1, gt - lt - 1));
        if (!tag || !p.Apply(*tag)) p.Text(text.substr(lt, gt - lt + 1));
        i = gt + 1;
    }
    return p.Take();
}

std::string StripRichText(std::string_view text) {
    std::string out;
    // Only the text is kept, so the default base style has no effect on the result.
    for (const TextRun& r : ParseRichText(text, {})) out += r.text;
    return out;
}

}  // namespace engine
