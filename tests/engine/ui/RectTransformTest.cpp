/*
 * Checks the layout arithmetic of RectTransform, CanvasScaler and Image against rects worked out
 * by hand. MakeCanvas loads a canvas whose scale follows the screen height, Child hangs new rects
 * under it, and the tests set anchors, pivot, position and size before comparing the results.
 * Layout values are in reference units while screenRect() is in screen pixels, so expected numbers
 * are multiplied by the canvas scale, 0.5 at first. After the resolution changes, a sandbox step
 * comes before the rects are read again.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/Sandbox.h"

using namespace engine;

namespace {

// The tolerance of a thousandth absorbs float rounding from scaling; the label tells which case
// failed.
void ExpectRect(const Rect& r, const Rect& want, const std::string& what) {
    EXPECT_NEAR(r.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(r.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(r.width, want.width, 1e-3f) << what;
    EXPECT_NEAR(r.height, want.height, 1e-3f) << what;
}

class RectTransformTest : public ::testing::Test {
protected:
    test::Sandbox sandbox;

    // A portrait canvas that follows the screen height, on a half-size screen: scale 0.5.
    RectTransform* MakeCanvas() {
        // With matchWidthOrHeight at 1 only the height counts: 960 / 1920 gives 0.5.
        Screen::SetResolution(540, 960);
        sandbox.LoadSceneJson(R"({"objects": [
            {"name": "Canvas", "transform": {"type": "RectTransform"},
             "components": [{"type": "Canvas"},
                            {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 1}]}
        ]})");
        return dynamic_cast<RectTransform*>(SceneObject::Find("Canvas")->transform());
    }
    // Ensure turns the created object's transform into a RectTransform, as the tests set layout
    // values that a plain transform lacks.
    RectTransform* Child(RectTransform* parent, const char* name) {
        return RectTransform::Ensure(sandbox.Create(name, parent));
    }
};

}  // namespace

TEST_F(RectTransformTest, AnchorsAndPivotsPlaceRectsUnderTheReferenceResolution) {
    RectTransform* canvas = MakeCanvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), 0.5f);
    // The rect is relative to the canvas pivot in its centre, hence the corner at minus half of
    // 1080 x 1920.
    ExpectRect(canvas->rect(), {-540, -960, 1080, 1920}, "the canvas is the screen in reference pixels");

    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect screen;
    };
    // Traced for "centred": 200 x 100 units become 100 x 50 pixels around the screen centre (270,
    // 480), so the corner is (220, 455). With stretched anchors sizeDelta is added to the parent's
    // size: 1080 - 40 = 1040 units, or 520 pixels. In "pivot off centre" the rect's top left
    // corner is the pivot, placed at x 270 + 50 = 320 and y 480, so the bottom is at 430.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {220, 455, 100, 50}},
        {"lower left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 100}, {5, 10, 50, 50}},
        {"upper right, inset", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 100}, {485, 905, 50, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {10, 10, 520, 940}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200}, {0, 860, 540, 100}},
        {"pivot off centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {100, 0}, {200, 100}, {320, 430, 100, 50}},
    };
    for (const Case& c : cases) {
        RectTransform* rt = Child(canvas, c.name);
        rt->SetAnchorMin(c.anchorMin);
        rt->SetAnchorMax(c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetAnchoredPosition(c.anchoredPosition);
        rt->SetSizeDelta(c.sizeDelta);
        ExpectRect(rt->screenRect(), c.screen, c.name);
        // Position was set before size, so this also shows that resizing leaves the anchored
        // position alone.
        EXPECT_EQ(rt->anchoredPosition(), c.anchoredPosition) << c.name;
    }
}

TEST_F(RectTransformTest, ChildrenFollowWhenTheScreenChanges) {
    RectTransform* canvas = MakeCanvas();
    RectTransform* bar = Child(canvas, "Bar");
    bar->SetAnchorMin({0, 1});
    bar->SetAnchorMax({1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetSizeDelta({-20, 100});
    RectTransform* icon = Child(bar, "Icon");
    icon->SetAnchorMin({1, 0.5f});
    icon->SetAnchorMax({1, 0.5f});
    icon->SetAnchoredPosition({-30, 0});
    icon->SetSizeDelta({40, 40});

    Screen::SetResolution(1080, 1920);
    // The step lets the canvas take up the new resolution before its scale and the child rects are
    // read.
    sandbox.Step();
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), 1.0f);
    // At scale 1 the width is 1080 - 20 = 1060, which leaves 10 on either side, and the top edge
    // touches 1920.
    ExpectRect(bar->screenRect(), {10, 1820, 1060, 100}, "stretched bar");
    ExpectRect(icon->screenRect(), {1070 - 30 - 20, 1850, 40, 40}, "icon anchored to the bar's right edge");

    Screen::SetResolution(1080, 2400);
    sandbox.Step();
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), 1.25f);
    // The scale is 2400 / 1920 = 1.25, so the canvas is 1080 / 1.25 = 864 units wide. The bar
    // takes 844 of them, which is 1055 pixels, and its margin of 10 units becomes 12.5.
    ExpectRect(bar->screenRect(), {12.5f, 2400 - 125, 1055, 125}, "taller screen, following height");
    EXPECT_EQ(icon->anchoredPosition(), Vector2(-30, 0)) << "layout values survive the resize";
}

TEST_F(RectTransformTest, DirectPositionWritesMoveTheAnchoredPosition) {
    RectTransform* canvas = MakeCanvas();
    RectTransform* rt = Child(canvas, "Knob");
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetAnchoredPosition({50, 50});
    // With the anchors fixed, a change of the local position carries over one to one: (50, 50)
    // plus (10, -5) is (60, 45).
    rt->SetLocalPosition(rt->localPosition() + Vector3(10, -5, 0));
    EXPECT_EQ(rt->anchoredPosition(), Vector2(60, 45));
    rt->SetPosition({270, 480, 0});  // the screen centre: world units under an overlay canvas are pixels
    // Pixels are divided by the scale of 0.5, and the anchors are at the lower left corner, so
    // (270, 480) becomes (540, 960).
    EXPECT_EQ(rt->anchoredPosition(), Vector2(540, 960));
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({100, 20});
    // Offsets are the rect's corners measured from the anchors. Their difference gives the size,
    // and the centred pivot puts the position halfway, at (50, 10).
    EXPECT_EQ(rt->sizeDelta(), Vector2(100, 20));
    EXPECT_EQ(rt->anchoredPosition(), Vector2(50, 10));
    rt->SetSizeWithCurrentAnchors(RectAxis::Horizontal, 300);
    EXPECT_FLOAT_EQ(rt->rect().width, 300);
}

TEST_F(RectTransformTest, ScalerModes) {
    // The scaler is attached to no object, as ComputeScaleFactor gets the screen size as an
    // argument.
    CanvasScaler s;
    s.referenceResolution = {1080, 1920};
    struct Case {
        ScaleMode mode;
        ScreenMatchMode match;
        float matchValue;
        Vector2 screen;
        float want;
    };
    // On 1080 x 2400 the width ratio is 1 and the height ratio 1.25. A match of 0.5 expects their
    // geometric mean, sqrt(1.25) = 1.118034, not the plain average 1.125. On 2160 x 1920 the
    // ratios are 2 and 1: Expand takes the smaller and Shrink the larger.
    const Case cases[] = {
        {ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0, {540, 960}, 0.5f},
        {ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0, {1080, 2400}, 1.0f},
        {ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 1, {1080, 2400}, 1.25f},
        {ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0.5f, {1080, 2400}, 1.118034f},
        {ScaleMode::ScaleWithScreenSize, ScreenMatchMode::Expand, 0, {2160, 1920}, 1.0f},
        {ScaleMode::ScaleWithScreenSize, ScreenMatchMode::Shrink, 0, {2160, 1920}, 2.0f},
        {ScaleMode::ConstantPixelSize, ScreenMatchMode::MatchWidthOrHeight, 0, {2160, 1920}, 1.0f},
    };
    for (const Case& c : cases) {
        s.uiScaleMode = c.mode;
        s.screenMatchMode = c.match;
        s.matchWidthOrHeight = c.matchValue;
        EXPECT_NEAR(s.ComputeScaleFactor(c.screen), c.want, 1e-4f) << c.screen.x << "x" << c.screen.y;
    }
}

TEST_F(RectTransformTest, NativeSizePreservedAspectAndLinearFills) {
    RectTransform* canvas = MakeCanvas();
    RectTransform* rt = Child(canvas, "Icon");
    auto* img = rt->gameObject()->AddComponent<Image>();
    img->SetNativeSize();
    EXPECT_EQ(rt->sizeDelta(), Vector2(100, 100)) << "no sprite: nothing changes";

    Sprite sprite;
    sprite.SetNativeSize({32, 64});
    img->sprite = &sprite;
    // Moving anchorMin alone gives SetNativeSize something to pin: it must bring anchorMax to the
    // same point, so that sizeDelta is the full size.
    rt->SetAnchorMin({0, 0});
    img->SetNativeSize();
    EXPECT_EQ(rt->anchorMax(), Vector2(0, 0)) << "native size pins the anchors together";
    EXPECT_EQ(rt->sizeDelta(), Vector2(32, 64));

    rt->SetSizeDelta({200, 100});  // 100 x 50 on screen
    img->preserveAspect = true;
    Rect r = img->drawRect();
    // The sprite is twice as high as wide, so a height of 50 allows a width of 25. The 75 pixels
    // left over are split into 37.5 on each side.
    ExpectRect(r, {rt->screenRect().x + 37.5f, rt->screenRect().y, 25, 50}, "centred, sprite's aspect");

    img->preserveAspect = false;
    img->type = ImageType::Filled;
    img->fillMethod = FillMethod::Horizontal;
    img->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(img->fillAmount(), 1.0f) << "fill is clamped";
    img->SetFillAmount(0.25f);
    // With the aspect no longer preserved the image draws over its full 100 x 50 pixels, and a
    // quarter fill is 25 wide or 12.5 high.
    Rect full = img->drawRect();
    ExpectRect(img->filledRect(), {full.x, full.y, 25, 50}, "left-origin horizontal fill");
    img->fillOrigin = 1;
    ExpectRect(img->filledRect(), {full.xMax() - 25, full.y, 25, 50}, "right-origin horizontal fill");
    img->fillMethod = FillMethod::Vertical;
    // Origin 1 would carry over from the horizontal check, so it is reset to measure the vertical
    // fill from the bottom.
    img->fillOrigin = 0;
    ExpectRect(img->filledRect(), {full.x, full.y, 100, 12.5f}, "bottom-origin vertical fill");
}
