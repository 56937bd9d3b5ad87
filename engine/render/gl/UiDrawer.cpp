/*
 * Walks the UI draw list in order and turns each item into quads or triangles, in a projection
 * where one unit is one pixel and y points up. Images, labels and other graphics are drawn in
 * their own ways, the labels through the text renderer. Geometry is batched, so a change of clip
 * rect first flushes what was queued under the old one. Drawing ends with the scissor test
 * switched off.
 */
#include "engine/render/gl/UiDrawer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "engine/render/gl/QuadBatch.h"
#include "engine/render/gl/TextRenderer.h"
#include "engine/render/gl/TextureCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModule.h"

namespace engine::gl {

namespace {

constexpr float kDeg = 3.14159265f / 180.0f;

// The alignment is split into a column here and a row in VerticalOf: MiddleLeft becomes Left and
// Middle. Values not listed fall to the centre.
HAlign HorizontalOf(TextAlignment a) {
    switch (a) {
        case TextAlignment::UpperLeft:
        case TextAlignment::MiddleLeft:
        case TextAlignment::LowerLeft:
            return HAlign::Left;
        case TextAlignment::UpperRight:
        case TextAlignment::MiddleRight:
        case TextAlignment::LowerRight:
            return HAlign::Right;
        default:
            return HAlign::Center;
    }
}

VAlign VerticalOf(TextAlignment a) {
    switch (a) {
        case TextAlignment::UpperLeft:
        case TextAlignment::UpperCenter:
        case TextAlignment::UpperRight:
            return VAlign::Top;
        case TextAlignment::LowerLeft:
        case TextAlignment::LowerCenter:
        case TextAlignment::LowerRight:
            return VAlign::Bottom;
        default:
            return VAlign::Middle;
    }
}

// Where a ray from `c` (inside or on the rect) along angle `deg` leaves the rect.
glm::vec2 Boundary(Rect r, glm::vec2 c, float deg) {
    glm::vec2 d(std::cos(deg * kDeg), std::sin(deg * kDeg));
    // Each axis gives the distance to the edge the ray heads for, and the nearest edge wins. From
    // the centre of a 100x50 rect at 45 degrees, x gives 70.7 and y 35.4, so the ray leaves
    // through the top at (75, 50). Components close to zero are skipped, as dividing by them would
    // give useless distances.
    float t = std::numeric_limits<float>::max();
    if (d.x > 1e-6f) t = std::min(t, (r.xMax() - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.x - c.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.yMax() - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.y - c.y) / d.y);
    // A centre on the edge can give a slightly negative distance through rounding; it counts as 0.
    return c + d * std::max(0.0f, t);
}

}  // namespace

void UiDrawer::Draw(int width, int height) {
    UIModule* ui = UIModule::Current();
    if (!ui) return;
    quads_.Begin(glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height)));
    // Matches the disabled scissor test the last Draw ended with; a remembered clip could make
    // SetClip skip a change that is needed.
    clipping_ = false;
    for (const UiDrawItem& item : ui->DrawList()) {
        const Graphic* g = item.graphic.get();
        if (!g) continue;
        SetClip(item, height);
        if (auto* image = dynamic_cast<const Image*>(g)) {
            DrawImage(*image, item);
        } else if (auto* text = dynamic_cast<const Text*>(g)) {
            DrawText(*text, item);
        } else {
            quads_.AddRect(item.screenRect, item.color);
        }
    }
    // The last quads must go out while their clip is still in force.
    quads_.Flush();
    glDisable(GL_SCISSOR_TEST);
}

void UiDrawer::SetClip(const UiDrawItem& item, int height) {
    (void)height;
    // The rects are compared just for clipped items, since an unclipped item's rect has no effect.
    bool same = item.clipped == clipping_ &&
                (!item.clipped || (item.clip.x == clip_.x && item.clip.y == clip_.y &&
                                   item.clip.width == clip_.width && item.clip.height == clip_.height));
    if (same) return;
    // The scissor applies to whole draw calls, so quads queued under the old clip have to be drawn
    // before it changes.
    quads_.Flush();
    clipping_ = item.clipped;
    clip_ = item.clip;
    if (!clipping_) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // GL counts scissor pixels from the bottom left, as the clip rect does, so y needs no flip. A
    // negative size would be a GL error; 0 hides everything.
    glScissor(static_cast<GLint>(std::floor(clip_.x)), static_cast<GLint>(std::floor(clip_.y)),
              static_cast<GLsizei>(std::max(0.0f, std::ceil(clip_.width))),
              static_cast<GLsizei>(std::max(0.0f, std::ceil(clip_.height))));
}

void UiDrawer::DrawImage(const Image& image, const UiDrawItem& item) {
    const Sprite* sprite = image.sprite.get();
    // Without a sprite the texture is 0 and the item's colour alone fills the rect.
    GLuint texture = sprite ? textures_.Get(sprite->textureFile()) : 0;
    Color color = sprite ? item.color * sprite->color : item.color;
    Rect draw = image.drawRect();
    if (image.type == ImageType::Filled && image.fillAmount() < 1.0f) {
        if (image.fillMethod == FillMethod::Horizontal || image.fillMethod == FillMethod::Vertical) {
            Rect f = image.filledRect();
            if (f.width <= 0 || f.height <= 0 || draw.width <= 0 || draw.height <= 0) return;
            // The uv range is the filled part's share of the whole rect, so the picture is
            // uncovered rather than squeezed: 50 of 200 units from the left shows u from 0 to
            // 0.25.
            glm::vec4 uv((f.x - draw.x) / draw.width, (f.y - draw.y) / draw.height,
                         (f.xMax() - draw.x) / draw.width, (f.yMax() - draw.y) / draw.height);
            quads_.AddRect(f, color, texture, QuadMode::Textured, uv);
        } else {
            DrawRadial(image, draw, texture, color);
        }
        return;
    }
    quads_.AddRect(draw, color, texture);
}

// The shown part of a radially filled image as a fan of thin triangles from its centre of sweep.
void UiDrawer::DrawRadial(const Image& image, Rect r, unsigned texture, Color color) {
    float amount = image.fillAmount();
    // Also keeps uvOf below from dividing by zero.
    if (amount <= 0.0f || r.width <= 0 || r.height <= 0) return;
    glm::vec2 c;
    float low = 0, span = 360;
    int o = image.fillOrigin;
    switch (image.fillMethod) {
        // Sweeps a quarter turn about a corner. Angles run counterclockwise from the right, and
        // each start is the lowest angle that points into the rect: 0 to 90 at the bottom left,
        // 270 to 360 at the top left.
        case FillMethod::Radial90: {
            span = 90;
            const glm::vec2 corners[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
            const float starts[4] = {0, 270, 180, 90};
            c = corners[std::clamp(o, 0, 3)];
            low = starts[std::clamp(o, 0, 3)];
            break;
        }
        // Sweeps a half turn about the middle of an edge: 0 to 180 from the bottom edge, -90 to 90
        // from the left one.
        case FillMethod::Radial180: {
            span = 180;
            const glm::vec2 edges[4] = {{r.x + r.width * 0.5f, r.y},
                                        {r.x, r.y + r.height * 0.5f},
                                        {r.x + r.width * 0.5f, r.yMax()},
                                        {r.xMax(), r.y + r.height * 0.5f}};
            const float starts[4] = {0, -90, 180, 90};
            c = edges[std::clamp(o, 0, 3)];
            low = starts[std::clamp(o, 0, 3)];
            break;
        }
        default: {
            c = {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
            const float origins[4] = {-90, 0, 90, 180};
            // A full turn starting at the origin edge; clockwise runs down from there.
            low = origins[std::clamp(o, 0, 3)] - (image.fillClockwise ? 360.0f : 0.0f);
            break;
        }
    }
    float sweep = span * amount;
    // A clockwise fill starts at the high end and runs down. For a full turn from the top, low is
    // 90 - 360 = -270, so it starts at 90; an amount of 0.25 ends at 0, pointing right.
    float from = image.fillClockwise ? low + span : low;
    float direction = image.fillClockwise ? -1.0f : 1.0f;
    // One triangle covers at most 6 degrees, so a sweep of 90 takes 15; a tiny sweep still gets
    // one.
    int steps = std::max(1, static_cast<int>(std::ceil(sweep / 6.0f)));
    auto uvOf = [&](glm::vec2 p) { return glm::vec2((p.x - r.x) / r.width, (p.y - r.y) / r.height); };
    glm::vec2 prev = Boundary(r, c, from);
    for (int i = 1; i <= steps; ++i) {
        glm::vec2 next =
            Boundary(r, c, from + direction * sweep * static_cast<float>(i) / static_cast<float>(steps));
        const glm::vec3 corners[3] = {{c, 0}, {prev, 0}, {next, 0}};
        const glm::vec2 uvs[3] = {uvOf(c), uvOf(prev), uvOf(next)};
        quads_.AddTriangle(corners, uvs, color, texture);
        // Neighbouring triangles share this point, so the fan has no gaps.
        prev = next;
    }
}

void UiDrawer::DrawText(const Text& text, const UiDrawItem& item) {
    const RectTransform* rt = text.rectTransform();
    float units = rt ? rt->rect().height : 0.0f;
    // Run sizes are in the label's own units: a rect 50 units high shown 100 pixels high doubles
    // them, so size 24 becomes 48. The spans are then in pixels, and pixelScale can stay at 1.
    float scale = units > 0.0f ? item.screenRect.height / units : 1.0f;
    std::vector<TextSpan> spans;
    for (const TextRun& run : text.runs())
        spans.push_back({run.text, run.size * scale, run.color, run.bold, run.italic});
    // Runs carry the label's own colour; the tint and the canvas groups' alpha come on top.
    Color multiply = text.tint();
    // The item's alpha already includes the label's own, which the runs carry too, so it is
    // divided out. With 0.5 on the label and 0.25 on the item, 0.5 is left to apply. A label alpha
    // of 0 cannot be divided by.
    multiply.a = text.color.a > 0.0f ? item.color.a / text.color.a : 1.0f;
    text_.Draw(spans, {.rect = item.screenRect,
                       .h = HorizontalOf(text.alignment),
                       .v = VerticalOf(text.alignment),
                       .wrap = text.wordWrap,
                       .lineSpacing = text.lineSpacing,
                       .multiply = multiply});
}

}  // namespace engine::gl
