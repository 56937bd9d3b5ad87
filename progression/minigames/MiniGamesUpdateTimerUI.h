#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TweenHandle.h"
#include "progression/minigames/MiniGameEvent.h"
#include "progression/minigames/MiniGamesHudEvents.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// The running game's countdown on the play screen, in game time. Reaching zero loses the game; a
// win reports the seconds left to the statistics.
class MiniGamesUpdateTimerUI : public engine::Behaviour,
                               public Korvane::Tools::Events::IKvEventListener<MiniGameEvent>,
                               public Korvane::Tools::Events::IKvEventListener<MiniGamesUpdateTimerUIEvent> {
public:
    static void Reflect(engine::TypeBuilder<MiniGamesUpdateTimerUI>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(MiniGameEvent kvEventData) override;
    void OnKvEvent(MiniGamesUpdateTimerUIEvent kvEventData) override;

    float TimerValue() const { return _timerValue; }

    engine::Ref<engine::SceneObject> timer;
    engine::Ref<engine::Text> timerText;

private:
    void StartCountdown();
    void Show(float seconds);
    void Stop();

    float _timerDuration = 0.0f;
    float _timerValue = 0.0f;
    engine::TweenHandle _tween;
};
