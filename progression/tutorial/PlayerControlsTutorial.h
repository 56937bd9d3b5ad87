#pragma once

#include <functional>

#include "core/events/IKvEventListener.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CallbackList.h"
#include "framework/ui/KvUIButtonEvent.h"
#include "world/player/PlayerCameraLookEvent.h"
#include "world/player/PlayerInteractionsEvent.h"
#include "world/player/PlayerMovementEvent.h"

namespace engine {
class Transform;
}

// The first-play walkthrough of the controls: puts the cat at its start point and runs the scene's
// callbacks at each milestone (start, first move or look, pick, throw, after the throw, the tutorial
// 2X and the end), turning the view towards a target after the first input and back at the end.
class PlayerControlsTutorial : public engine::Behaviour,
                               public Korvane::Tools::Events::IKvEventListener<PlayerMovementEvent>,
                               public Korvane::Tools::Events::IKvEventListener<PlayerCameraLookEvent>,
                               public Korvane::Tools::Events::IKvEventListener<PlayerInteractionsEvent>,
                               public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    static void Reflect(engine::TypeBuilder<PlayerControlsTutorial>& r);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnKvEvent(PlayerMovementEvent kvEventData) override;
    void OnKvEvent(PlayerCameraLookEvent kvEventData) override;
    void OnKvEvent(PlayerInteractionsEvent kvEventData) override;
    void OnKvEvent(KvUIButtonEvent kvEventData) override;

    bool HasSeenInput() const { return _playerMovedOrRotated; }

    engine::Ref<engine::Transform> player;
    engine::Ref<engine::Transform> playerCamera;
    engine::Ref<engine::Transform> spawnPoint;
    float startEventDelay = 0.5f;
    engine::CallbackList<> onTutorialStart;
    engine::CallbackList<> onMovementOrRotation;
    engine::Ref<engine::Transform> oldLookAtTarget;
    engine::Ref<engine::Transform> lookAtTarget;
    float lookAtDuration = 1.0f;
    engine::CallbackList<> onLookAtComplete;
    engine::CallbackList<> onPick;
    engine::CallbackList<> onThrow;
    float afterThrowEventDelay = 2.0f;
    engine::CallbackList<> onAfterThrow;
    engine::CallbackList<> on2XValueButtonClick;
    engine::CallbackList<> onTutorialEnd;

private:
    void PlaceAtSpawn();
    void OnInput(float horizontal, float vertical);
    void LookAt(const engine::Transform* target, std::function<void()> then);
    void EndTutorial();
    // The heading equal to `yaw` nearest to where the look is turning: the look never wraps its
    // yaw, so a turn must start from its own count however often the cat has spun around.
    float NearestYaw(float yaw) const;

    engine::TweenHandle _afterThrowEventTween;
    engine::TweenHandle _tween;
    engine::TweenHandle _lookTween;
    bool _playerMovedOrRotated = false;
    bool _removed = false;
    bool _ending = false;
};
