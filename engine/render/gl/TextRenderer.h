#pragma once

#include <epoxy/gl.h>

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine::gl {

class QuadBatch;

// A stretch of text in one style; sizes in the units of the rect it is laid out in.
struct TextSpan {
    std::string text;
    float size = 32.0f;
    Color color = Color::white();
    bool bold = false;
    bool italic = false;
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextBox {
    Rect rect;  // y up
    HAlign h = HAlign::Center;
    VAlign v = VAlign::Middle;
    bool wrap = true;
    float lineSpacing = 1.0f;
    // Pixels per rect unit: glyphs are rasterised at size * pixelScale, so they stay sharp.
    float pixelScale = 1.0f;
    // Multiplied into every span's colour (tints, fading).
    Color multiply = Color::white();
};

// Lays out and draws text with FreeType glyphs from the DejaVu fonts (regular, bold, oblique),
// cached in one atlas texture. A font that cannot be loaded draws nothing and is logged once.
class TextRenderer {
public:
    explicit TextRenderer(QuadBatch& quads);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Drops the glyph cache when it filled up last frame; call before a frame's text.
    void BeginFrame();
    void Draw(const std::vector<TextSpan>& spans, const TextBox& box);
    // Width of one line of text at `size`, in the same units.
    float Measure(std::string_view text, float size, bool bold = false);
    // Glyphs drawn since the last BeginFrame (tests and stats).
    int glyphsDrawn() const { return glyphsDrawn_; }

private:
    struct Glyph {
        glm::vec4 uv{0.0f};
        float width = 0, height = 0, left = 0, top = 0, advance = 0;
        bool drawable = false;
    };
    struct Face;
    struct Token {
        std::vector<uint32_t> codepoints;
        const TextSpan* span;
        float width;
        bool space;
        bool newline;
    };
    struct Line {
        std::vector<const Token*> tokens;
        float width = 0, ascent = 0, height = 0;
    };

    Face* FaceFor(bool bold, bool italic);
    const Glyph& GlyphFor(Face& face, int pixelSize, uint32_t codepoint);
    bool Pack(int w, int h, int& x, int& y);
    std::vector<Token> Tokenise(const std::vector<TextSpan>& spans, float pixelScale);
    std::vector<Line> Wrap(const std::vector<Token>& tokens, const TextBox& box);
    float TokenWidth(const std::vector<uint32_t>& codepoints, const TextSpan& span, float pixelScale);

    QuadBatch& quads_;
    void* library_ = nullptr;
    std::map<int, std::unique_ptr<Face>> faces_;
    std::map<std::tuple<const Face*, int, uint32_t>, Glyph> glyphs_;
    GLuint atlas_ = 0;
    int penX_ = 1, penY_ = 1, rowHeight_ = 0;
    bool full_ = false;
    int glyphsDrawn_ = 0;
};

}  // namespace engine::gl
