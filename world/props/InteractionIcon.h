#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class Sprite;
}

// A prop's icon data: drawn over the transform of the object that carries it and on the interact button.
class InteractionIcon : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<InteractionIcon>& r);

    void Enable();
    void Disable();

    engine::Ref<engine::Sprite> icon;
    float scaleFactor = 1.0f;
    bool animateButton = false;
};
