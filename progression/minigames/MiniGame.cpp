/*
 * Carries a mini-game from activation to its end. ActiveGame places the player and announces the
 * game; start, loss and extra time then arrive as MiniGameEvents and go to virtual methods that
 * the concrete games extend. Winning does not come in through that event: the derived games call
 * WinGame when their targets are done.
 */
#include "progression/minigames/MiniGame.h"

#include "core/events/RegisterEvent.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"
#include "progression/minigames/MiniGamesHudEvents.h"
#include "world/player/PlayerCameraLookEvent.h"
#include "world/player/PlayerMovementEvent.h"

using Korvane::Tools::Events::RegisterEvent;

namespace {
void SetControls(bool on) {
    PlayerMovementEvent::SetControllable(on);
    PlayerCameraLookEvent::SetControllable(on);
}
}  // namespace

void MiniGame::Reflect(engine::TypeBuilder<MiniGame>& r) {
    r.Field("data", &MiniGame::data)
        .Field("hasStartTimer", &MiniGame::hasStartTimer)
        .Field("startGameDelay", &MiniGame::startGameDelay);
}

void MiniGame::ActiveGame() {
    // The game listens only while enabled, so it has to be switched on here to receive the start
    // event that follows.
    gameObject()->SetActive(true);
    if (const engine::Transform* start = data.startPoint.get()) {
        PlayerMovementEvent::SetNewPosition(start->position());
        PlayerCameraLookEvent::SetNewRotation(start->localEulerAngles().x, start->eulerAngles().y);
    }
    // Stored before the event is raised, because this data is what goes out with it, here and
    // again in WinGame.
    data.sceneObject = gameObject();
    MiniGameEvent::ActiveGame(data);
}

void MiniGame::OnEnable() {
    RegisterEvent::KvEventStartListening<MiniGameEvent>(this);
}

void MiniGame::OnDisable() {
    RegisterEvent::KvEventStopListening<MiniGameEvent>(this);
    // A countdown still pending must not start a game that has gone off.
    _startDelayTween.Kill();
}

void MiniGame::StartGame() {
    SetControls(true);
    MiniGamesUpdateTimerUIEvent::StartTimerUI();
}

void MiniGame::WinGame() {
    MiniGameEvent::WinGame(data);
    MiniGamesUpdateCounterUIEvent::DeActiveCounterUI();
}

void MiniGame::LoseGame() {
    MiniGamesUpdateCounterUIEvent::DeActiveCounterUI();
}

void MiniGame::GetTime() {
    MiniGamesUpdateCounterUIEvent::ActivateCounterUI();
}

void MiniGame::OnKvEvent(MiniGameEvent kvEventData) {
    switch (kvEventData.Event) {
        case MiniGameEvents::StartGame:
            if (!hasStartTimer) {
                StartGame();
                break;
            }
            SetControls(false);
            MiniGamesUpdateCountDownUIEvent::ShowCountDown();
            // A repeated start event replaces the pending call, so two of them in one countdown
            // still lead to a single StartGame.
            _startDelayTween.Kill();
            // Real time: the wait is the same whatever the time scale.
            _startDelayTween = engine::Tween::DelayedCall(this, startGameDelay, [this] { StartGame(); });
            break;
        case MiniGameEvents::LoseGame:
            LoseGame();
            break;
        case MiniGameEvents::GetTime:
            GetTime();
            break;
        // The events that ActiveGame and WinGame raise need no answer here, as those methods have
        // already done their work.
        default:
            break;
    }
}

HC_REGISTER_TYPE(MiniGame, KvBehaviour)
