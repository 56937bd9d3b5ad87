#pragma once

#include "engine/math/Rect.h"
#include "engine/object/Behaviour.h"

namespace engine {

class Transform;

// Clips everything below it to its own rect: graphics outside are not drawn there and take no taps
// there (a scroll view's viewport).
class RectMask : public Behaviour {
public:
    // The screen rect `t` is clipped to by the enabled masks on it and above it; false when none.
    static bool ClipFor(const Transform* t, Rect& clip);
};

}  // namespace engine
