#pragma once

#include "engine/math/Vector2.h"
#include "support/Sandbox.h"

namespace engine::test {

// Drives the UI the way a player does: every helper moves the scripted pointer (mouse button 0)
// and steps frames, so presses go through the event system's own routing.

// Centre of the component's rect on screen; (-1, -1) when it has no place on screen.
Vector2 ScreenCentre(const Component& widget);

void PointerDown(Sandbox& sandbox, Vector2 point);
void PointerMove(Sandbox& sandbox, Vector2 point);
void PointerUp(Sandbox& sandbox, Vector2 point);

// Press and release at a point, one frame each.
void TapAt(Sandbox& sandbox, Vector2 point);
// Taps the widget's screen centre; fails the test and sends nothing when it has no place on screen.
bool Tap(Sandbox& sandbox, const Component& widget);
// Press at `from`, move in `frames` even steps to `to`, release there.
void Drag(Sandbox& sandbox, Vector2 from, Vector2 to, int frames = 10);

}  // namespace engine::test
