#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TweenHandle.h"
#include "world/player/PlayerSleepEvent.h"

namespace engine {
class Template;
}

class GameManager;

// Asks the sleep overlay for the revive button.
struct PlayerSleepUIEvent {
    static void ShowReviveButton();

private:
    static PlayerSleepUIEvent _e;
};

// Ends the cat's time in the house: the first knock-out takes its control away and, after a delay in
// real time (it runs while the game is paused), loads the requested scene or offers the revive button.
class PlayerSleep : public engine::Behaviour,
                    public Korvane::Tools::Events::IKvEventListener<PlayerSleepEvent> {
public:
    static void Reflect(engine::TypeBuilder<PlayerSleep>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(PlayerSleepEvent kvEventData) override;

    bool HasSlept() const { return _hasSlept; }
    // The end of sleep is still to come.
    bool EndPending() const { return _tween.IsActive(); }
    static GameManager* Manager();

    engine::Ref<engine::Template> getHitEffect;
    engine::Ref<engine::Transform> spawnPoint;
    float sleepEndDelay = 1.5f;

private:
    void ScheduleEnd();
    void EndSleep();

    engine::TweenHandle _tween;
    bool _hasSlept = false;
    bool _ended = false;
    PlayerSleepEvent _sleep;
};
