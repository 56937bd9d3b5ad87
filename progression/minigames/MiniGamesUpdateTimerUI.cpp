/*
 * Runs the time limit of a mini-game and shows it as text. ActiveGame displays the full duration
 * without counting; the countdown begins with a MiniGamesUpdateTimerUIEvent, or at once when
 * GetTime brings a new duration. One tween lowers _timerValue to zero and then calls LoseGame,
 * while a win saves the value reached so far. A win or a loss ends in Stop.
 */
#include "progression/minigames/MiniGamesUpdateTimerUI.h"

#include "core/events/RegisterEvent.h"
#include "core/utilities/KvUtilities.h"
#include "engine/object/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "progression/minigames/MiniGameStats.h"

using Korvane::Tools::Events::RegisterEvent;

void MiniGamesUpdateTimerUI::Reflect(engine::TypeBuilder<MiniGamesUpdateTimerUI>& r) {
    r.Field("timer", &MiniGamesUpdateTimerUI::timer).Field("timerText", &MiniGamesUpdateTimerUI::timerText);
}

void MiniGamesUpdateTimerUI::OnEnable() {
    RegisterEvent::KvEventStartListening<MiniGameEvent>(this);
    RegisterEvent::KvEventStartListening<MiniGamesUpdateTimerUIEvent>(this);
}

void MiniGamesUpdateTimerUI::OnDisable() {
    RegisterEvent::KvEventStopListening<MiniGameEvent>(this);
    RegisterEvent::KvEventStopListening<MiniGamesUpdateTimerUIEvent>(this);
}

void MiniGamesUpdateTimerUI::Show(float seconds) {
    if (timerText) timerText->SetText(KvUtilities::ToTimerString(seconds));
}

void MiniGamesUpdateTimerUI::OnKvEvent(MiniGameEvent kvEventData) {
    switch (kvEventData.Event) {
        case MiniGameEvents::ActiveGame:
            // Zero until the countdown starts, so a win before that saves 0 and not a value from
            // the last game.
            _timerValue = 0.0f;
            _timerDuration = kvEventData.GameData.timerDuration;
            Show(_timerDuration);
            if (timer) timer->SetActive(true);
            break;
        case MiniGameEvents::WinGame:
            // The tween writes the seconds left into _timerValue: a win 20 seconds into a 60
            // second game saves 40.
            MiniGameStatsEvent::SaveStats(_timerValue);
            Stop();
            break;
        case MiniGameEvents::LoseGame:
            Stop();
            break;
        case MiniGameEvents::GetTime:
            _timerValue = 0.0f;
            _timerDuration = kvEventData.NewTimerDuration;
            Show(_timerDuration);
            if (timer) timer->SetActive(true);
            StartCountdown();
            break;
        default:
            break;
    }
}

void MiniGamesUpdateTimerUI::OnKvEvent(MiniGamesUpdateTimerUIEvent /*kvEventData*/) {
    StartCountdown();
}

void MiniGamesUpdateTimerUI::StartCountdown() {
    if (!timer || !timerText) return;
    // A restart must drop the running tween, or two would write the same value and the older one
    // would end the game early.
    _tween.Kill();
    _timerValue = _timerDuration;
    // The value runs from the duration to 0 in that same number of seconds, so with linear easing
    // it is the time left: 30 reads 20 after 10 seconds. Another ease would make the clock run
    // unevenly.
    _tween = engine::Tween::To<float>(
                 this, [this] { return _timerValue; },
                 [this](float value) {
                     _timerValue = value;
                     Show(value);
                 },
                 0.0f, _timerDuration)
                 .SetEase(engine::Ease::Linear)
                 .OnComplete([] { MiniGameEvent::LoseGame(); });
}

void MiniGamesUpdateTimerUI::Stop() {
    _tween.Kill();
    if (timer) timer->SetActive(false);
    Show(0.0f);
}

HC_REGISTER_TYPE(MiniGamesUpdateTimerUI, engine::Behaviour)
