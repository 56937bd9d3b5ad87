#pragma once

#include <cstdint>

#include "engine/object/Ref.h"

namespace engine {
class Sprite;
class Transform;
}  // namespace engine

enum class InteractionIconEvents : uint8_t {
    Enable = 0,
    Disable = 1,
};

// Shows the hovered prop's icon over the prop and on the interact button, or hides it.
struct InteractionIconEvent {
    InteractionIconEvents Event{};
    engine::Ref<engine::Sprite> Icon;
    engine::Ref<engine::Transform> IconPoint;
    float ScaleFactor = 0.0f;
    bool AnimateButton = false;

    static void Enable(engine::Sprite* icon, engine::Transform* iconPoint, float scaleFactor,
                       bool animateButton);
    static void Disable();

private:
    static InteractionIconEvent _e;
};
