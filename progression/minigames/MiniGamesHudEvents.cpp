/*
 * Sends the play screen's timer, countdown and counter events. The first two carry no data and go
 * out as fresh values, while the counter uses one static record that keeps its numbers between
 * events.
 */
#include "progression/minigames/MiniGamesHudEvents.h"

#include "core/events/KvEventManager.h"

using Korvane::Tools::Events::KvEventManager;

MiniGamesUpdateCounterUIEvent MiniGamesUpdateCounterUIEvent::_e;

void MiniGamesUpdateTimerUIEvent::StartTimerUI() {
    KvEventManager::TriggerEvent(MiniGamesUpdateTimerUIEvent{});
}

void MiniGamesUpdateCountDownUIEvent::ShowCountDown() {
    KvEventManager::TriggerEvent(MiniGamesUpdateCountDownUIEvent{});
}

void MiniGamesUpdateCounterUIEvent::Raise(MiniGamesUpdateCounterUIEvents kind) {
    _e.Event = kind;
    KvEventManager::TriggerEvent(_e);
}

void MiniGamesUpdateCounterUIEvent::ActivateCounterUI() {
    Raise(MiniGamesUpdateCounterUIEvents::ActivateCounterUI);
}

void MiniGamesUpdateCounterUIEvent::ActiveCounterUIWithTarget(int target) {
    // The target stays in the record: after a target of 10, UpdateCounterUI(3) sends both 10 and
    // 3.
    _e.Target = target;
    Raise(MiniGamesUpdateCounterUIEvents::ActiveCounterUIWithTarget);
}

void MiniGamesUpdateCounterUIEvent::UpdateCounterUI(int count) {
    _e.Count = count;
    Raise(MiniGamesUpdateCounterUIEvents::UpdateCounterUI);
}

// Leaves Target and Count as they are, so a later ActivateCounterUI carries the old numbers until
// they are written again.
void MiniGamesUpdateCounterUIEvent::DeActiveCounterUI() {
    Raise(MiniGamesUpdateCounterUIEvents::DeActiveCounterUI);
}
