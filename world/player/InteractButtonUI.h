/*
 * Ties the button's image and an optional animation to InteractionIconEvent, which is heard from
 * OnEnable until OnDisable.
 */
#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/props/InteractionIconEvent.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class InteractButtonUIAnimation;

// The interact button's picture: the hovered prop's icon, or the default one.
class InteractButtonUI : public engine::Behaviour,
                         public Korvane::Tools::Events::IKvEventListener<InteractionIconEvent> {
public:
    static void Reflect(engine::TypeBuilder<InteractButtonUI>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnKvEvent(InteractionIconEvent kvEventData) override;

    // May be unset; the animation still follows the events then.
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Sprite> defaultIcon;

private:
    // Looked up in OnStart, so it is null before that and events arriving earlier start no bounce.
    engine::Ref<InteractButtonUIAnimation> _buttonAnimation;
};
