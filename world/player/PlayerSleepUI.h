/*
 * Declares a behaviour that hears three event types, with one OnKvEvent overload for each, and
 * keeps references to the two scene objects it shows. It holds no state of its own about whether
 * the cat is asleep.
 */
#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/ui/KvUIButtonEvent.h"
#include "world/player/PlayerSleep.h"
#include "world/player/PlayerSleepEvent.h"

// The sleep overlay on every knock-out, and the revive button when the sleep asks for it.
class PlayerSleepUI : public engine::Behaviour,
                      public Korvane::Tools::Events::IKvEventListener<PlayerSleepEvent>,
                      public Korvane::Tools::Events::IKvEventListener<PlayerSleepUIEvent>,
                      public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    static void Reflect(engine::TypeBuilder<PlayerSleepUI>& r);

    void OnEnable() override;
    void OnDisable() override;
    // Shows the eye whatever the record's fields say; the revive button waits for its own event.
    void OnKvEvent(PlayerSleepEvent kvEventData) override;
    void OnKvEvent(PlayerSleepUIEvent kvEventData) override;
    void OnKvEvent(KvUIButtonEvent kvEventData) override;

    // Both references may stay unset; the handlers then skip them.
    engine::Ref<engine::SceneObject> eye;
    engine::Ref<engine::SceneObject> reviveButton;
};
