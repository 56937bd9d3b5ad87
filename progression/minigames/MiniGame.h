#pragma once

#include "core/base/KvBehaviour.h"
#include "core/events/IKvEventListener.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TweenHandle.h"
#include "progression/minigames/MiniGameData.h"
#include "progression/minigames/MiniGameEvent.h"

class IMiniGame {
public:
    virtual ~IMiniGame() = default;
    virtual void ActiveGame() = 0;
    virtual void StartGame() = 0;
    virtual void WinGame() = 0;
    virtual void LoseGame() = 0;
};

// A timed arcade game on its own object, a child of the mini-games manager, inactive until it is
// activated. It listens only while its object is active, that is while it is the running game.
class MiniGame : public KvBehaviour,
                 public IMiniGame,
                 public Korvane::Tools::Events::IKvEventListener<MiniGameEvent> {
public:
    static void Reflect(engine::TypeBuilder<MiniGame>& r);

    // Switches the game on, puts the cat at its start point and announces the game.
    void ActiveGame() override;
    void OnEnable() override;
    void OnDisable() override;
    // Hands the controls back and starts the timer.
    void StartGame() override;
    void WinGame() override;
    void LoseGame() override;
    void OnKvEvent(MiniGameEvent kvEventData) override;

    const MiniGameData& Data() const { return data; }

    MiniGameData data;
    bool hasStartTimer = false;
    float startGameDelay = 3.0f;

protected:
    MiniGame() = default;
    // Extra time after a loss: the counter comes back.
    virtual void GetTime();

private:
    engine::TweenHandle _startDelayTween;
};
