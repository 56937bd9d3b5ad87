/*
 * Drives two mini-game displays from events: a counter written as count/total, and a countdown
 * that is a single animation. The counter remembers the target from the event that opened it,
 * because later updates bring a new count and the text is rebuilt from both. The countdown keeps
 * no state and replays its clip on each event.
 */
#include "progression/minigames/MiniGamesUpdateCounterUI.h"

#include "core/events/RegisterEvent.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Text.h"

using Korvane::Tools::Events::RegisterEvent;

void MiniGamesUpdateCounterUI::Reflect(engine::TypeBuilder<MiniGamesUpdateCounterUI>& r) {
    r.Field("counter", &MiniGamesUpdateCounterUI::counter)
        .Field("counterText", &MiniGamesUpdateCounterUI::counterText)
        .Field("prefix", &MiniGamesUpdateCounterUI::prefix)
        .Field("suffix", &MiniGamesUpdateCounterUI::suffix);
}

void MiniGamesUpdateCounterUI::OnEnable() {
    RegisterEvent::KvEventStartListening<MiniGamesUpdateCounterUIEvent>(this);
}

void MiniGamesUpdateCounterUI::OnDisable() {
    RegisterEvent::KvEventStopListening<MiniGamesUpdateCounterUIEvent>(this);
}

void MiniGamesUpdateCounterUI::OnKvEvent(MiniGamesUpdateCounterUIEvent kvEventData) {
    // With either part unset the event is dropped whole, so the target is not stored either.
    if (!counter || !counterText) return;
    switch (kvEventData.Event) {
        case MiniGamesUpdateCounterUIEvents::ActivateCounterUI:
            // Shows the counter with the text it already has.
            counter->SetActive(true);
            break;
        case MiniGamesUpdateCounterUIEvents::ActiveCounterUIWithTarget:
            _target = kvEventData.Target;
            // The text is written before the object is shown, so the previous game's numbers do
            // not appear. A target of 5 gives "0/5" between prefix and suffix.
            counterText->SetText(prefix + "0/" + std::to_string(_target) + suffix);
            counter->SetActive(true);
            break;
        case MiniGamesUpdateCounterUIEvents::UpdateCounterUI:
            _count = kvEventData.Count;
            // Uses the stored target: a count of 2 after a target of 5 gives "2/5". This does not
            // switch the counter on.
            counterText->SetText(prefix + std::to_string(_count) + "/" + std::to_string(_target) + suffix);
            break;
        case MiniGamesUpdateCounterUIEvents::DeActiveCounterUI:
            counter->SetActive(false);
            break;
    }
}

void MiniGamesUpdateCountDownUI::Reflect(engine::TypeBuilder<MiniGamesUpdateCountDownUI>& r) {
    r.Field("animator", &MiniGamesUpdateCountDownUI::animator);
}

void MiniGamesUpdateCountDownUI::OnEnable() {
    RegisterEvent::KvEventStartListening<MiniGamesUpdateCountDownUIEvent>(this);
}

void MiniGamesUpdateCountDownUI::OnDisable() {
    RegisterEvent::KvEventStopListening<MiniGamesUpdateCountDownUIEvent>(this);
}

void MiniGamesUpdateCountDownUI::OnKvEvent(MiniGamesUpdateCountDownUIEvent /*kvEventData*/) {
    if (!animator) return;
    // The animator's object may be inactive in the scene or after an earlier countdown, and the
    // clip would not be seen on it.
    if (!animator->gameObject()->activeSelf()) animator->gameObject()->SetActive(true);
    animator->Play("Show");
}

HC_REGISTER_TYPE(MiniGamesUpdateCounterUI, engine::Behaviour)
HC_REGISTER_TYPE(MiniGamesUpdateCountDownUI, engine::Behaviour)
