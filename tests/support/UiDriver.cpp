/*
 * Plays the player's hand on a scripted pointer: each down, move or up sets the pointer state and
 * then steps one frame so the engine sees it. Taps and drags are built from these three, and a
 * widget is first turned into a screen point.
 */
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include "engine/input/InputModule.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::test {

namespace {
InputModule& Pointer(Sandbox& sandbox) {
    return sandbox.engine().Module<InputModule>();
}
}  // namespace

Vector2 ScreenCentre(const Component& widget) {
    auto* rt = dynamic_cast<RectTransform*>(widget.transform());
    // The negative point is the mark that Tap tests for; inactive widgets and empty rects get it
    // too.
    if (!rt || !widget.gameObject()->activeInHierarchy()) return {-1.0f, -1.0f};
    Rect r = rt->screenRect();
    if (r.width <= 0.0f || r.height <= 0.0f) return {-1.0f, -1.0f};
    return r.center();
}

void PointerDown(Sandbox& sandbox, Vector2 point) {
    Pointer(sandbox).SetMousePosition(point);
    Pointer(sandbox).SetMouseButton(0, true);
    sandbox.Step();
}

void PointerMove(Sandbox& sandbox, Vector2 point) {
    Pointer(sandbox).SetMousePosition(point);
    sandbox.Step();
}

void PointerUp(Sandbox& sandbox, Vector2 point) {
    Pointer(sandbox).SetMousePosition(point);
    Pointer(sandbox).SetMouseButton(0, false);
    sandbox.Step();
}

void TapAt(Sandbox& sandbox, Vector2 point) {
    PointerDown(sandbox, point);
    PointerUp(sandbox, point);
}

bool Tap(Sandbox& sandbox, const Component& widget) {
    Vector2 c = ScreenCentre(widget);
    if (c.x < 0.0f) {
        // A non-fatal failure, so the calling test runs on and can act on the false result.
        ADD_FAILURE() << "'" << widget.gameObject()->name() << "' is not on screen";
        return false;
    }
    TapAt(sandbox, c);
    return true;
}

void Drag(Sandbox& sandbox, Vector2 from, Vector2 to, int frames) {
    PointerDown(sandbox, from);
    // Starts at 1 because the press already covered the start point. With 10 frames the moves land
    // at 0.1, 0.2 up to 1.0 of the way, and the whole drag takes 12 frames.
    for (int i = 1; i <= frames; ++i) {
        PointerMove(sandbox,
                    Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    }
    PointerUp(sandbox, to);
}

}  // namespace engine::test
