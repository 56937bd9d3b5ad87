/*
 * Leads a first-time player through the controls by turning game events into scene callbacks.
 * Start places the player and schedules the opening callback; the first real movement or look
 * input then turns the view to a target. Picks and throws are reported as they happen, without
 * waiting for that first step. A press of the tutorial's 2X button turns the view back and, after
 * the turn's time, ends the tutorial and destroys the object. The preference read here at creation
 * is written by TaskTutorial, which reacts to the same button.
 */
#include "progression/tutorial/PlayerControlsTutorial.h"

#include <cmath>

#include "core/events/RegisterEvent.h"
#include "core/utilities/KvUtilities.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Objects.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tween.h"
#include "progression/tasks/TaskFirstShow.h"
#include "progression/tutorial/TaskComplete2XValueTutorialButton.h"
#include "world/player/PlayerCameraLook.h"

using Korvane::Tools::Events::RegisterEvent;

namespace {
// Input weaker than this does not count as the player having moved. An input of 0.05 on both axes
// has a length of about 0.07 and is ignored, while 0.3 on one axis passes.
constexpr float kInputThreshold = 0.1f;
}

void PlayerControlsTutorial::Reflect(engine::TypeBuilder<PlayerControlsTutorial>& r) {
    r.Field("player", &PlayerControlsTutorial::player)
        .Field("playerCamera", &PlayerControlsTutorial::playerCamera)
        .Field("spawnPoint", &PlayerControlsTutorial::spawnPoint)
        .Field("startEventDelay", &PlayerControlsTutorial::startEventDelay)
        .Field("onTutorialStart", &PlayerControlsTutorial::onTutorialStart)
        .Field("onMovementOrRotation", &PlayerControlsTutorial::onMovementOrRotation)
        .Field("oldLookAtTarget", &PlayerControlsTutorial::oldLookAtTarget)
        .Field("lookAtTarget", &PlayerControlsTutorial::lookAtTarget)
        .Field("lookAtDuration", &PlayerControlsTutorial::lookAtDuration)
        .Field("onLookAtComplete", &PlayerControlsTutorial::onLookAtComplete)
        .Field("onPick", &PlayerControlsTutorial::onPick)
        .Field("onThrow", &PlayerControlsTutorial::onThrow)
        .Field("afterThrowEventDelay", &PlayerControlsTutorial::afterThrowEventDelay)
        .Field("onAfterThrow", &PlayerControlsTutorial::onAfterThrow)
        .Field("on2XValueButtonClick", &PlayerControlsTutorial::on2XValueButtonClick)
        .Field("onTutorialEnd", &PlayerControlsTutorial::onTutorialEnd);
}

void PlayerControlsTutorial::OnCreate() {
    // Zero means the task tutorial has not been finished yet. Any other value removes the
    // walkthrough before it listens to events or moves the player.
    if (engine::Prefs::GetInt(kTaskTutorialKey) == 0) return;
    _removed = true;
    engine::Destroy(gameObject());
}

void PlayerControlsTutorial::OnEnable() {
    // The object is already marked for removal, so it must not start listening even if it is still
    // enabled afterwards.
    if (_removed) return;
    RegisterEvent::KvEventStartListening<PlayerMovementEvent>(this);
    RegisterEvent::KvEventStartListening<PlayerCameraLookEvent>(this);
    RegisterEvent::KvEventStartListening<PlayerInteractionsEvent>(this);
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
}

void PlayerControlsTutorial::OnDisable() {
    RegisterEvent::KvEventStopListening<PlayerMovementEvent>(this);
    RegisterEvent::KvEventStopListening<PlayerCameraLookEvent>(this);
    RegisterEvent::KvEventStopListening<PlayerInteractionsEvent>(this);
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
    _tween.Kill();
    _afterThrowEventTween.Kill();
}

void PlayerControlsTutorial::OnStart() {
    if (_removed) return;
    PlaceAtSpawn();
    // The opening callback waits for the delay, but input is heard from OnEnable on, so an early
    // move can run its own callback first.
    _tween = engine::Tween::DelayedCall(this, startEventDelay, [this] { onTutorialStart.Invoke(); });
}

float PlayerControlsTutorial::NearestYaw(float yaw) const {
    const PlayerCameraLook* look =
        playerCamera ? playerCamera->gameObject()->GetComponent<PlayerCameraLook>() : nullptr;
    // The look's target is preferred to the body's present angle, because a turn may still be
    // under way. Without a look component the body's angle serves, and without a player zero.
    const float from = look ? look->TargetYaw() : player ? player->eulerAngles().y : 0.0f;
    // The shortest signed difference is added to the running count. From 350 a heading of 10 gives
    // 370, a turn of 20 degrees; from 725 a heading of 0 gives 720, a turn back of 5.
    return from + engine::Mathf::DeltaAngle(from, yaw);
}

void PlayerControlsTutorial::PlaceAtSpawn() {
    if (!player || !spawnPoint) return;
    engine::SceneObject* cat = player->gameObject();
    cat->SetActive(false);
    player->SetPositionAndRotation(spawnPoint->position(), spawnPoint->rotation());
    cat->SetActive(true);
    // The look writes the body's heading every frame: give it the start heading too, the short way.
    PlayerCameraLookEvent::SetNewRotation(0.0f, NearestYaw(spawnPoint->eulerAngles().y));
}

void PlayerControlsTutorial::OnKvEvent(PlayerMovementEvent kvEventData) {
    if (kvEventData.Event == PlayerMovementEvents::UpdateMovement)
        OnInput(kvEventData.Horizontal, kvEventData.Vertical);
}

void PlayerControlsTutorial::OnKvEvent(PlayerCameraLookEvent kvEventData) {
    if (kvEventData.Event == PlayerCameraLookEvents::UpdateRotation)
        OnInput(kvEventData.Horizontal, kvEventData.Vertical);
}

void PlayerControlsTutorial::OnInput(float horizontal, float vertical) {
    // Movement and look events both end up here, and whichever passes the threshold first uses up
    // the step.
    if (_playerMovedOrRotated || _removed) return;
    if (std::sqrt(horizontal * horizontal + vertical * vertical) < kInputThreshold) return;
    // Set before the callbacks run, so input arriving during them cannot start the step twice.
    _playerMovedOrRotated = true;
    onMovementOrRotation.Invoke();
    LookAt(lookAtTarget.get(), [this] { onLookAtComplete.Invoke(); });
}

void PlayerControlsTutorial::OnKvEvent(PlayerInteractionsEvent kvEventData) {
    switch (kvEventData.Event) {
        case PlayerInteractionsEvents::Pick:
            onPick.Invoke();
            break;
        // The start of a throw runs its callback at once; the later Throw event is the one that
        // starts the delay for the follow-up.
        case PlayerInteractionsEvents::ThrowStart:
            onThrow.Invoke();
            break;
        case PlayerInteractionsEvents::Throw:
            // Another throw within the delay restarts it, so the follow-up comes after the last
            // throw of a quick series and runs once for it.
            _afterThrowEventTween.Kill();
            _afterThrowEventTween =
                engine::Tween::DelayedCall(this, afterThrowEventDelay, [this] { onAfterThrow.Invoke(); });
            break;
        default:
            break;
    }
}

void PlayerControlsTutorial::OnKvEvent(KvUIButtonEvent kvEventData) {
    // The flag makes a second press harmless while the view is still turning back, so the closing
    // callbacks run once.
    if (_ending || !dynamic_cast<TaskComplete2XValueTutorialButton*>(kvEventData.ButtonType.get())) return;
    _ending = true;
    on2XValueButtonClick.Invoke();
    LookAt(oldLookAtTarget.get(), [this] { EndTutorial(); });
}

void PlayerControlsTutorial::EndTutorial() {
    onTutorialEnd.Invoke();
    _tween.Kill();
    // Input that still arrives after this point is dropped by the check in OnInput.
    _removed = true;
    engine::Destroy(gameObject());
}

// The look owns the camera's pitch and the body's yaw and rewrites both every frame, so the turn is
// asked of it rather than tweened on the camera; the continuation follows after the turn's time.
void PlayerControlsTutorial::LookAt(const engine::Transform* target, std::function<void()> then) {
    // A new turn replaces the one in progress together with its continuation. Pressing 2X during
    // the first turn therefore means onLookAtComplete is not run.
    _lookTween.Kill();
    if (target && playerCamera) {
        const engine::Vector3 direction = target->position() - playerCamera->position();
        // A target at the camera's own position gives no direction to look in. The limit is on the
        // squared length, so it stands for a distance of 0.001.
        if (direction.sqrMagnitude() > 1e-6f) {
            const engine::Vector3 aim = engine::Quaternion::LookRotation(direction).eulerAngles();
            PlayerCameraLookEvent::SetNewRotation(KvUtilities::WrapAngle(aim.x), NearestYaw(aim.y));
        }
    }
    // Scheduled even when no turn was asked for, so a missing target or camera cannot leave the
    // tutorial stuck before its end.
    _lookTween = engine::Tween::DelayedCall(this, lookAtDuration, std::move(then), false);
}

HC_REGISTER_TYPE(PlayerControlsTutorial, engine::Behaviour)
