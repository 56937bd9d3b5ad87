/*
 * Measures how long a mini-game was really played and files the result in its statistics asset.
 * Activation sets the clock figures, a loss marks the game as lost, and extra time adds a further
 * countdown and clears that mark. The save event then closes the account: a lost game counts as an
 * attempt only, any other gets a time and a rank. Both events are heard only while the object is
 * enabled, so a save must be raised before the game's object is switched off.
 */
#include "progression/minigames/MiniGameStats.h"

#include <algorithm>

#include "core/events/KvEventManager.h"
#include "core/events/RegisterEvent.h"
#include "progression/minigames/MiniGameStatsSo.h"

using Korvane::Tools::Events::KvEventManager;
using Korvane::Tools::Events::RegisterEvent;

MiniGameStatsEvent MiniGameStatsEvent::_e;

void MiniGameStatsEvent::SaveStats(float time) {
    _e.Time = time;
    KvEventManager::TriggerEvent(_e);
}

void MiniGameStats::Reflect(engine::TypeBuilder<MiniGameStats>& r) {
    r.Field("stats", &MiniGameStats::stats);
}

void MiniGameStats::OnEnable() {
    RegisterEvent::KvEventStartListening<MiniGameEvent>(this);
    RegisterEvent::KvEventStartListening<MiniGameStatsEvent>(this);
}

void MiniGameStats::OnDisable() {
    RegisterEvent::KvEventStopListening<MiniGameEvent>(this);
    RegisterEvent::KvEventStopListening<MiniGameStatsEvent>(this);
}

void MiniGameStats::OnKvEvent(MiniGameEvent kvEventData) {
    switch (kvEventData.Event) {
        case MiniGameEvents::ActiveGame:
            _timerTarget = kvEventData.GameData.timerDuration;
            _currentTimer = _timerTarget;
            _playedBefore = 0.0f;
            _lost = false;
            break;
        case MiniGameEvents::LoseGame:
            _lost = true;
            break;
        case MiniGameEvents::GetTime:
            // The countdown that ran out is banked before its length is overwritten: after a 60
            // second timer and 30 seconds bought, 60 is banked and 30 is running.
            _playedBefore += _currentTimer;
            _currentTimer = kvEventData.NewTimerDuration;
            _lost = false;
            break;
        default:
            break;
    }
}

void MiniGameStats::OnKvEvent(MiniGameStatsEvent kvEventData) {
    if (!stats) return;
    if (_lost) {
        stats->SaveAttempt();
        return;
    }
    // With 60 banked, 30 running and 12 left, the time taken is 78 seconds. The floor at zero
    // covers a remaining time larger than the countdowns added up.
    const float timeTaken = std::max(0.0f, _playedBefore + _currentTimer - kvEventData.Time);
    stats->Save(_timerTarget, timeTaken, GetRankIconId(timeTaken));
}

int MiniGameStats::GetRankIconId(float timeTaken) const {
    // The fraction is taken against the first timer, so extra time can push it above 1. A timer of
    // zero or less counts as 1, which avoids the division and gives rank 4.
    return RankOf(_timerTarget > 0.0f ? timeTaken / _timerTarget : 1.0f);
}

int MiniGameStats::RankOf(float fraction) {
    // Upper bounds are inclusive and tested in rising order: 40 of 60 seconds is about 0.67, which
    // passes the first two and gives rank 2.
    if (fraction <= 0.45f) return 0;
    if (fraction <= 0.6f) return 1;
    if (fraction <= 0.7f) return 2;
    if (fraction <= 0.9f) return 3;
    return 4;
}

HC_REGISTER_TYPE(MiniGameStats, engine::Behaviour)
