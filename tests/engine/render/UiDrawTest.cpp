/*
 * Draws canvases with images and text and checks the resulting pixels and the glyph count reported
 * by the render module. The tests build their JSON with Rect, hand it to Load, which wraps it in a
 * camera and a screen canvas, and then sample the frame from DrawFrame. Because a canvas unit is a
 * pixel, the numbers given to Rect can be used directly as pixel coordinates when sampling.
 * World-space canvases go in beside the screen canvas and are sampled through the camera's
 * projection.
 */
#include <gtest/gtest.h>

#include "GlFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/RenderModule.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

class UiDrawTest : public test::GlFixture {
protected:
    // The same colour as backgroundColor in Load, #102030, written as fractions of 255; change
    // both together.
    const Color kClear{16 / 255.0f, 32 / 255.0f, 48 / 255.0f, 1};

    // A camera and a screen canvas (one unit a pixel) holding `children` (JSON).
    void Load(const std::string& children, const std::string& more = "") {
        // The children go inside the canvas's array and are separated by commas among themselves,
        // while `more` follows the canvas as a sibling and so has to start with its own comma.
        sandbox.LoadSceneJson(R"({"objects": [
            {"name": "Cam", "tag": "MainCamera", "transform": {"position": [0, 0, -5]},
             "components": [{"type": "Camera", "backgroundColor": "#102030"}]},
            {"name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}],
             "children": [)" + children +
                              "]}" + more + "]}");
    }
    // Anchors and pivot at zero make anchoredPosition the rect's lower-left corner, measured from
    // that of the canvas. Name and component are pasted in unescaped, so both must already be
    // valid inside JSON.
    static std::string Rect(const char* name, int x, int y, int w, int h, const std::string& component) {
        return std::string(R"({"name": ")") + name +
               R"(", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [)" +
               std::to_string(x) + ", " + std::to_string(y) + R"(], "sizeDelta": [)" + std::to_string(w) +
               ", " + std::to_string(h) + R"(]}, "components": [)" + component + "]}";
    }
    // Pixels in [x, x+w) x [y, y+h) matching `pred`.
    template <class Pred>
    int Count(const CapturedFrame& f, int x, int y, int w, int h, Pred pred) {
        // The upper bounds are exclusive, so neighbouring regions that share an edge count no
        // pixel twice.
        int n = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) n += pred(f.At(i, j)) ? 1 : 0;
        return n;
    }
    RenderModule& render() { return sandbox.engine().Module<RenderModule>(); }
};

}  // namespace

TEST_F(UiDrawTest, ImagesAndLabelGlyphsAreDrawnOnTheCanvas) {
    // The panel covers x 10 to 50 and y 10 to 40, so the sample at (30, 25) is its centre, away
    // from any edge.
    Load(Rect("Panel", 10, 10, 40, 30, R"({"type": "Image", "color": "#FF0000"})") + "," +
         Rect("Label", 60, 60, 100, 40,
              R"({"type": "Text", "text": "Hi there", "fontSize": 20, "color": "#FFFFFF"})"));
    const CapturedFrame& f = DrawFrame();
    Color panel = f.At(30, 25);
    EXPECT_GT(panel.r, 0.9f);
    EXPECT_LT(panel.g + panel.b, 0.1f);
    EXPECT_EQ(render().lastGlyphs(), 7) << "one glyph per visible letter of \"Hi there\"";
    int white = Count(f, 60, 60, 100, 40, [](Color c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; });
    EXPECT_GT(white, 20) << "the glyphs cover pixels inside the label's rect";
    // This strip lies above the panel, which ends at y = 40, and left of the label, which starts
    // at x = 60.
    EXPECT_EQ(Count(f, 0, 100, 55, 20, [&](Color c) { return Distance(c, kClear) > 0.05f; }), 0)
        << "nothing elsewhere";
}

TEST_F(UiDrawTest, RichTextRunsKeepTheirColours) {
    Load(Rect(
        "Label", 0, 30, 160, 60,
        R"({"type": "Text", "text": "<b>Big</b> <color=#00FF00>green</color>", "fontSize": 24, "color": "#FFFFFF"})"));
    const CapturedFrame& f = DrawFrame();
    // Three letters of "Big" and five of "green"; neither the markup tags nor the space count as
    // glyphs.
    EXPECT_EQ(render().lastGlyphs(), 8);
    // Green pixels must be low in red and blue while white ones are high in all three, so no pixel
    // can satisfy both counts.
    EXPECT_GT(Count(f, 0, 30, 160, 60, [](Color c) { return c.g > 0.8f && c.r < 0.3f && c.b < 0.3f; }), 10);
    EXPECT_GT(Count(f, 0, 30, 160, 60, [](Color c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; }), 10);
}

TEST_F(UiDrawTest, FilledImagesShowTheirFillAmount) {
    struct Case {
        const char* method;
        int origin;
        int filledX, emptyX;  // sample columns in a 100 px wide image at x = 30
        int filledY, emptyY;
    };
    // The image spans x 30 to 130 and y 40 to 90, and half of it is filled. From origin 0, column
    // 40 is 10% of the way across and filled, while column 110 is 80% across and empty; origin 1
    // swaps the two. Vertically, row 45 is 10% up and row 80 is 80% up.
    const Case cases[] = {
        {"Horizontal", 0, 40, 110, 60, 60},
        {"Horizontal", 1, 110, 40, 60, 60},
        {"Vertical", 0, 80, 80, 45, 80},
        {"Radial360", 0, 50, 110, 60, 60},  // from the bottom, clockwise: the left half first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " from " + std::to_string(c.origin));
        Load(Rect(
            "Fill", 30, 40, 100, 50,
            std::string(R"({"type": "Image", "color": "#FFFFFF", "imageType": "Filled", "fillMethod": ")") +
                c.method + R"(", "fillOrigin": )" + std::to_string(c.origin) + R"(, "fillAmount": 0.5})"));
        const CapturedFrame& f = DrawFrame();
        EXPECT_GT(f.At(c.filledX, c.filledY).r, 0.9f);
        // The empty half must show the clear colour itself, so a dimmed or half-transparent
        // remainder fails as well.
        EXPECT_LT(Distance(f.At(c.emptyX, c.emptyY), kClear), 0.05f);
    }
}

TEST_F(UiDrawTest, WorldCanvasIsPlacedThroughTheCamera) {
    // At a scale of 0.01 the 50-unit canvas is half a world unit wide. The image's anchors stretch
    // from 0 to 1 with a zero sizeDelta, so it fills its parent exactly.
    Load(
        "",
        R"(, {"name": "Sign", "transform": {"type": "RectTransform", "position": [1, 0.5, 0], "scale": [0.01, 0.01, 0.01],
                   "sizeDelta": [50, 50]},
         "components": [{"type": "Canvas", "renderMode": "WorldSpace"}],
         "children": [{"name": "Face", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                       "components": [{"type": "Image", "color": "#FFFF00"}]}]})");
    const CapturedFrame& f = DrawFrame();
    Vector3 at = Camera::main()->WorldToScreenPoint({1, 0.5f, 0});
    Color c = f.At(static_cast<int>(at.x), static_cast<int>(at.y));
    EXPECT_GT(c.r, 0.9f);
    EXPECT_GT(c.g, 0.9f);
    // The background's blue is 48/255, about 0.19, so even that fails this bound; yellow has to be
    // drawn here.
    EXPECT_LT(c.b, 0.1f);
}
