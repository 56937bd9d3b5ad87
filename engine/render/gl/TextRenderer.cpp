/*
 * Turns styled text into textured quads: text is decoded to code points, cut into word, space and
 * newline tokens, wrapped into lines, then placed glyph by glyph. Measuring and drawing share one
 * glyph cache, whose bitmaps sit in rows in a single-channel atlas texture. When the atlas runs
 * out of room a flag is set, and glyphs not yet cached come back empty until BeginFrame starts it
 * over. A GL context must be current from construction to destruction.
 */
#include "engine/render/gl/TextRenderer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/render/gl/QuadBatch.h"

namespace engine::gl {

namespace {

constexpr int kAtlasSize = 1024;
constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";
// The order must match the index FaceFor builds: 1 for bold plus 2 for italic.
constexpr const char* kFontFiles[4] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                       "DejaVuSans-BoldOblique.ttf"};

// Decodes UTF-8; a broken sequence reads as U+FFFD rather than ending the text.
std::vector<uint32_t> Decode(std::string_view s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits tell how many bytes follow: 0xC3 >> 5 is 0x6, so one. A stray
        // continuation byte gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        // A sequence cut off by the end of the text gives one U+FFFD for each byte left.
        if (extra < 0 || (extra > 0 && i + static_cast<size_t>(extra) >= s.size())) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask strips the length bits from the lead byte. For C3 A9: 0xC3 & 0x1F is 3, then 3
        // << 6 | 0x29 gives 0xE9.
        uint32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cc & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // After a bad sequence just the lead byte is skipped, so C3 41 reads as U+FFFD and then
        // 'A'.
        i += ok ? static_cast<size_t>(extra) + 1 : 1;
    }
    return out;
}

// Rounding and clamping mean the result can differ from size * pixelScale, so callers scale back
// by size / px. Size 600 at scale 1 gives 256 pixels and a factor of about 2.34.
int PixelSize(float size, float pixelScale) {
    return std::clamp(static_cast<int>(std::lround(size * pixelScale)), 4, 256);
}

}  // namespace

struct TextRenderer::Face {
    FT_Face face = nullptr;
    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

TextRenderer::TextRenderer(QuadBatch& quads) : quads_(quads) {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        Log::Error("text: FreeType could not start; labels are not drawn");
    }
    library_ = lib;
    glGenTextures(1, &atlas_);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    std::vector<unsigned char> zeros(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, zeros.data());
    // No mipmaps are made, and the default minifying filter would need them for the texture to be
    // complete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

TextRenderer::~TextRenderer() {
    // The faces belong to the library, so they have to be released before it is shut down.
    faces_.clear();
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
    glDeleteTextures(1, &atlas_);
}

void TextRenderer::BeginFrame() {
    glyphsDrawn_ = 0;
    if (!full_) return;
    // Glyphs of earlier frames are no longer needed; start the atlas over.
    glyphs_.clear();
    // New glyphs will overwrite the old texels, so positions and uv values handed out earlier are
    // void from here on.
    penX_ = penY_ = 1;
    rowHeight_ = 0;
    full_ = false;
}

TextRenderer::Face* TextRenderer::FaceFor(bool bold, bool italic) {
    int index = (bold ? 1 : 0) + (italic ? 2 : 0);
    auto it = faces_.find(index);
    if (it == faces_.end()) {
        auto face = std::make_unique<Face>();
        std::string path = std::string(kFontDir) + kFontFiles[index];
        if (!library_ || FT_New_Face(static_cast<FT_Library>(library_), path.c_str(), 0, &face->face) != 0) {
            Log::Error("text: cannot load the font " + path);
            face->face = nullptr;
        }
        // A face that failed to load is stored too, so its file is not tried again and the error
        // is logged once per style.
        it = faces_.emplace(index, std::move(face)).first;
    }
    if (it->second->face) return it->second.get();
    // A missing style falls back to the regular face.
    return index != 0 ? FaceFor(false, false) : nullptr;
}

// Fills the atlas in rows, with one texel between glyphs. A 10x12 glyph goes to (1, 1) and an 8x15
// one to (12, 1); the next row then starts at y = 1 + 15 + 1 = 17, below the tallest glyph.
bool TextRenderer::Pack(int w, int h, int& x, int& y) {
    if (penX_ + w + 1 > kAtlasSize) {
        penX_ = 1;
        penY_ += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    if (penY_ + h + 1 > kAtlasSize) {
        full_ = true;
        return false;
    }
    x = penX_;
    y = penY_;
    penX_ += w + 1;
    rowHeight_ = std::max(rowHeight_, h);
    return true;
}

// The reference stays valid until BeginFrame clears the cache, as map entries do not move. A glyph
// that fails to load is cached as well, with no advance and nothing to draw.
const TextRenderer::Glyph& TextRenderer::GlyphFor(Face& face, int pixelSize, uint32_t codepoint) {
    auto key = std::make_tuple(&face, pixelSize, codepoint);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    Glyph g;
    // One face serves many pixel sizes, so the size has to be set again before each load.
    FT_Set_Pixel_Sizes(face.face, 0, static_cast<FT_UInt>(pixelSize));
    FT_UInt index = FT_Get_Char_Index(face.face, codepoint);
    if (FT_Load_Glyph(face.face, index, FT_LOAD_RENDER) == 0) {
        FT_GlyphSlot slot = face.face->glyph;
        // FreeType gives the advance in 1/64 pixel: 640 means 10 pixels.
        g.advance = static_cast<float>(slot->advance.x) / 64.0f;
        g.width = static_cast<float>(slot->bitmap.width);
        g.height = static_cast<float>(slot->bitmap.rows);
        g.left = static_cast<float>(slot->bitmap_left);
        g.top = static_cast<float>(slot->bitmap_top);
        int x = 0, y = 0;
        int w = static_cast<int>(slot->bitmap.width), h = static_cast<int>(slot->bitmap.rows);
        // A space has an empty bitmap: it takes no atlas room and stays undrawable, but keeps its
        // advance.
        if (w > 0 && h > 0 && Pack(w, h, x, y)) {
            glBindTexture(GL_TEXTURE_2D, atlas_);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            // Bitmap rows may be padded, so GL is told the real row length. It goes back to 0
            // afterwards, or later uploads would read their rows wrongly.
            glPixelStorei(GL_UNPACK_ROW_LENGTH, slot->bitmap.pitch);
            glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RED, GL_UNSIGNED_BYTE, slot->bitmap.buffer);
            glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
            // The bitmap's first row is its top: v grows downwards in the atlas.
            g.uv = {static_cast<float>(x) / kAtlasSize, static_cast<float>(y + h) / kAtlasSize,
                    static_cast<float>(x + w) / kAtlasSize, static_cast<float>(y) / kAtlasSize};
            g.drawable = true;
        }
    }
    // Storing the glyph now would leave it undrawable for good; left out of the cache, it is tried
    // again after the reset.
    if (full_) {
        static const Glyph kNone{};
        return kNone;
    }
    return glyphs_.emplace(key, g).first->second;
}

// Uses the same pixel size and factor as Draw, so wrapping and alignment agree with what is drawn.
// At size 20 and pixelScale 2 a glyph is rendered at 40 pixels, and an advance of 22 counts as 11
// units. Measuring also puts the glyphs into the atlas.
float TextRenderer::TokenWidth(const std::vector<uint32_t>& codepoints, const TextSpan& span,
                               float pixelScale) {
    Face* face = FaceFor(span.bold, span.italic);
    if (!face) return 0.0f;
    int px = PixelSize(span.size, pixelScale);
    float unit = span.size / static_cast<float>(px);
    float w = 0;
    for (uint32_t cp : codepoints) w += GlyphFor(*face, px, cp).advance * unit;
    return w;
}

float TextRenderer::Measure(std::string_view text, float size, bool bold) {
    TextSpan span{std::string(text), size, Color::white(), bold, false};
    return TokenWidth(Decode(text), span, 1.0f);
}

// Splits "ab  cd" into "ab", two spaces as one token, and "cd". Tokens point into `spans`, which
// must outlive them. A token ends with its span, so a word in two styles is two tokens and may
// wrap between them.
std::vector<TextRenderer::Token> TextRenderer::Tokenise(const std::vector<TextSpan>& spans,
                                                        float pixelScale) {
    std::vector<Token> tokens;
    for (const TextSpan& span : spans) {
        std::vector<uint32_t> cps = Decode(span.text);
        size_t i = 0;
        while (i < cps.size()) {
            Token t{{}, &span, 0, false, false};
            if (cps[i] == '\n') {
                t.newline = true;
                ++i;
            } else {
                t.space = cps[i] == ' ' || cps[i] == '\t';
                while (i < cps.size() && cps[i] != '\n' && (cps[i] == ' ' || cps[i] == '\t') == t.space) {
                    t.codepoints.push_back(cps[i] == '\t' ? ' ' : cps[i]);
                    ++i;
                }
                t.width = TokenWidth(t.codepoints, span, pixelScale);
            }
            tokens.push_back(std::move(t));
        }
    }
    return tokens;
}

// Fills lines greedily and keeps pointers into `tokens`. There is at least one line, so back() is
// valid even for empty text.
std::vector<TextRenderer::Line> TextRenderer::Wrap(const std::vector<Token>& tokens, const TextBox& box) {
    std::vector<Line> lines(1);
    auto grow = [&](Line& line, const TextSpan& span) {
        // The largest span sets the line's measures: size 32 at spacing 1 gives an ascent of 24.96
        // and a height of 37.44.
        line.ascent = std::max(line.ascent, span.size * 0.78f);
        line.height = std::max(line.height, span.size * 1.17f * box.lineSpacing);
    };
    for (const Token& t : tokens) {
        if (t.newline) {
            // A blank line has no tokens to give it height, so it takes that of the newline's own
            // span.
            if (lines.back().height == 0) grow(lines.back(), *t.span);
            lines.emplace_back();
            continue;
        }
        Line* line = &lines.back();
        // The check for a non-empty line lets a word wider than the box stand on its own line,
        // uncut, instead of opening empty lines.
        if (box.wrap && !t.space && !line->tokens.empty() && line->width + t.width > box.rect.width) {
            // Spaces at the end of a wrapped line take no room.
            while (!line->tokens.empty() && line->tokens.back()->space) {
                line->width -= line->tokens.back()->width;
                line->tokens.pop_back();
            }
            lines.emplace_back();
            line = &lines.back();
        }
        // Leading spaces are dropped on later lines, but kept on the first one as an indent.
        if (t.space && line->tokens.empty() && lines.size() > 1 && box.wrap) continue;
        line->tokens.push_back(&t);
        line->width += t.width;
        grow(*line, *t.span);
    }
    return lines;
}

void TextRenderer::Draw(const std::vector<TextSpan>& spans, const TextBox& box) {
    std::vector<Token> tokens = Tokenise(spans, box.pixelScale);
    std::vector<Line> lines = Wrap(tokens, box);
    float total = 0;
    for (const Line& l : lines) total += l.height;
    const Rect& r = box.rect;
    // y points up, so this is the upper edge of the text block. Centred in a box 100 high at y 0,
    // text 40 high starts at 70 and ends at 30.
    float top = box.v == VAlign::Top      ? r.y + r.height
                : box.v == VAlign::Bottom ? r.y + total
                                          : r.y + (r.height + total) * 0.5f;
    for (const Line& line : lines) {
        // Half of the extra room from lineSpacing goes above the text. For size 32 at spacing 1.5
        // the height is 56.16, of which 18.72 is extra, so the baseline lies 24.96 + 9.36 below
        // the top.
        float baseline = top - line.ascent - (line.height - line.height / box.lineSpacing) * 0.5f;
        top -= line.height;
        float x = box.h == HAlign::Left    ? r.x
                  : box.h == HAlign::Right ? r.x + r.width - line.width
                                           : r.x + (r.width - line.width) * 0.5f;
        for (const Token* t : line.tokens) {
            Face* face = FaceFor(t->span->bold, t->span->italic);
            if (!face) continue;
            int px = PixelSize(t->span->size, box.pixelScale);
            float unit = t->span->size / static_cast<float>(px);
            Color c = t->span->color;
            c = {c.r * box.multiply.r, c.g * box.multiply.g, c.b * box.multiply.b, c.a * box.multiply.a};
            for (uint32_t cp : t->codepoints) {
                const Glyph& g = GlyphFor(*face, px, cp);
                if (g.drawable) {
                    // `top` is measured up from the baseline to the bitmap's top edge: with top 14
                    // and height 20 the quad starts 6 pixels below the baseline.
                    float gx = x + g.left * unit, gy = baseline + (g.top - g.height) * unit;
                    quads_.AddRect({gx, gy, g.width * unit, g.height * unit}, c, atlas_, QuadMode::Glyph,
                                   g.uv);
                    ++glyphsDrawn_;
                }
                x += g.advance * unit;
            }
        }
    }
}

}  // namespace engine::gl
