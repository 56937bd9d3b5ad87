#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/player/PCInteractableRaycasterEvent.h"
#include "world/player/PlayerInteractionsEvent.h"

namespace engine {
class Image;
}

// Which of the interact, drop and throw buttons are shown, greyed or touchable. While an item is held
// and nothing is hovered the player sees drop and throw; hovering a usable prop swaps drop for interact.
class InteractionButtonsUI : public engine::Behaviour,
                             public Korvane::Tools::Events::IKvEventListener<PCInteractableRaycasterEvent>,
                             public Korvane::Tools::Events::IKvEventListener<PlayerInteractionsEvent> {
public:
    static void Reflect(engine::TypeBuilder<InteractionButtonsUI>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(PCInteractableRaycasterEvent kvEventData) override;
    void OnKvEvent(PlayerInteractionsEvent kvEventData) override;

    engine::Ref<engine::Image> attackBtnImg;
    engine::Ref<engine::Image> interactBtnImg;
    engine::Ref<engine::Image> dropBtnImg;
    engine::Ref<engine::Image> throwBtnImg;
    engine::Color disabledColor = engine::Color(1, 1, 1, 0.5f);
    float disableDuration = 0.5f;
    engine::Color enabledColor = engine::Color::white();
    float enableDuration = 0.5f;

private:
    // Touches off, then a fade to the disabled tint, or (immediate) hidden with that tint at once.
    void Grey(engine::Image* image, bool immediate);
    // Touches on, then a fade to the enabled tint, or (immediate) shown with that tint at once.
    void Enable(engine::Image* image, bool immediate);
    void Tint(engine::Image* image, bool touchable, engine::Color color, float duration, bool immediate,
              bool shown);
    static bool Shown(const engine::Image* image);

    bool _hasPicked = false;
    // An item was taken and has not left the paw yet: its grab moment may still come.
    bool _pickPending = false;
};
