/*
 * Follows the item named by the pickable event and keeps its timer value on the HUD.
 */
#pragma once

#include <string>

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/rareitems/RareItemPickableEvent.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class RareItem;

// The HUD rent countdown of the rented carriable item the cat holds.
class RareItemRentUI : public engine::Behaviour, public Korvane::Tools::Events::IKvEventListener<RareItemPickableEvent> {
public:
    static void Reflect(engine::TypeBuilder<RareItemRentUI>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnKvEvent(RareItemPickableEvent kvEventData) override;

    // Null while no item is followed.
    RareItem* Followed() const { return _item.get(); }

    engine::Ref<engine::SceneObject> rentTimerContainer;
    engine::Ref<engine::Text> timerText;
    // Joined directly to the time, so any space between them must be part of the prefix.
    std::string timerTextPrefix;

private:
    // Does nothing unless both an item and a text are set.
    void Write();
    // Being set is what makes OnUpdate refresh the text.
    engine::Ref<RareItem> _item;
};
