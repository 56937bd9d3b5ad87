#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "progression/minigames/MiniGameEvent.h"

class MiniGameStatsSo;

// The seconds left on the timer when a game ends: raised by the timer on a win, by Lose with 0.
struct MiniGameStatsEvent {
    float Time = 0.0f;

    static void SaveStats(float time);

private:
    static MiniGameStatsEvent _e;
};

// Turns the end of its own game into a clear time and a rank. Sits on the game's object, so it
// hears only its own game's ends. The time taken is the time actually played: every countdown
// that ran out before extra time was bought counts in full.
class MiniGameStats : public engine::Behaviour,
                      public Korvane::Tools::Events::IKvEventListener<MiniGameEvent>,
                      public Korvane::Tools::Events::IKvEventListener<MiniGameStatsEvent> {
public:
    static void Reflect(engine::TypeBuilder<MiniGameStats>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(MiniGameEvent kvEventData) override;
    void OnKvEvent(MiniGameStatsEvent kvEventData) override;

    // 0 (fastest) to 4 for a time taken against the game's own timer.
    int GetRankIconId(float timeTaken) const;
    static int RankOf(float fraction);

    engine::Ref<MiniGameStatsSo> stats;

private:
    float _timerTarget = 0.0f;
    // Seconds of the countdowns that already ran out, and the length of the one running now.
    float _playedBefore = 0.0f;
    float _currentTimer = 0.0f;
    // Set by a loss until extra time resumes the game: a save then is a game given up.
    bool _lost = false;
};
