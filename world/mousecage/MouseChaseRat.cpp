/*
 * Runs one mouse through a round: it steps out along local Z, then wanders the navigation mesh
 * until stopped and put back at its starting pose. StartRunning begins the tween, whose completion
 * calls Run; Run enables the agent, starts the wander routine and activates the detector. Stop
 * undoes whichever stage was reached, with _running telling the two apart.
 */
#include "world/mousecage/MouseChaseRat.h"

#include "core/utilities/KvUtilities.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "world/mousecage/MouseChaseRatDetector.h"

namespace {
// Pause between arrival checks, so a mouse may stand for up to about this long before getting a
// new destination.
constexpr float kRepathSeconds = 0.2f;
}

void MouseChaseRat::Reflect(engine::TypeBuilder<MouseChaseRat>& r) {
    r.Field("frontPositionZOffset", &MouseChaseRat::frontPositionZOffset)
        .Field("frontMoveDelay", &MouseChaseRat::frontMoveDelay)
        .Field("frontMoveDuration", &MouseChaseRat::frontMoveDuration)
        .Property("frontMoveEase", &MouseChaseRat::FrontMoveEaseName, &MouseChaseRat::SetFrontMoveEaseName)
        .Field("runRange", &MouseChaseRat::runRange)
        .Field("stopDistance", &MouseChaseRat::stopDistance)
        .Field("hudElement", &MouseChaseRat::hudElement);
}

// Taken before any game can move it, so a stop always has the authored pose to go back to.
void MouseChaseRat::OnCreate() {
    _agent = GetComponent<engine::NavMeshAgent>();
    _startPos = transform()->position();
    _startRot = transform()->eulerAngles();
    _detector = gameObject()->GetComponentInChildren<MouseChaseRatDetector>(true);
}

void MouseChaseRat::StartRunning() {
    _frontTween.Kill();
    engine::Transform* t = transform();
    // Counted from the current local position: at z 1 with an offset of 2 the mouse steps out to
    // 3.
    const float z = t->localPosition().z + frontPositionZOffset;
    _frontTween = engine::Tween::DOLocalMoveZ(*t, z, frontMoveDuration)
                      .SetEase(frontMoveEase)
                      .SetDelay(frontMoveDelay)
                      .OnComplete([this] { Run(); });
}

void MouseChaseRat::Run() {
    // A second call would start another wander routine and lose the handle to the first.
    if (_running) return;
    _running = true;
    if (_agent) {
        _agent->SetEnabled(true);
        // The tween moved the transform directly, so the agent is placed where the mouse now
        // stands before it starts steering.
        _agent->Warp(transform()->position());
    }
    _runRoutine = StartRoutine(Wander());
    if (hudElement) hudElement->SetActive(true);
    if (_detector) _detector->Activate(this);
}

void MouseChaseRat::Stop() {
    // A mouse still stepping out when the cage closes goes back too.
    _frontTween.Kill();
    // Run has not happened yet, so there is no routine, HUD element or detector to shut down, only
    // the pose to restore.
    if (!_running) {
        transform()->SetPosition(_startPos);
        transform()->SetEulerAngles(_startRot);
        return;
    }
    _running = false;
    if (_detector) _detector->DeActivate();
    StopRoutine(_runRoutine);
    _runRoutine = {};
    if (hudElement) hudElement->SetActive(false);
    // Switched off before the pose is restored, so the agent no longer steers the transform when
    // it is put back.
    if (_agent) _agent->SetEnabled(false);
    transform()->SetPosition(_startPos);
    transform()->SetEulerAngles(_startRot);
}

engine::Routine MouseChaseRat::Wander() {
    for (;;) {
        // While a path is still being worked out, the remaining distance does not yet describe the
        // new trip, so the check waits for it. With a stopDistance of 0.5, a mouse 0.4 from its
        // goal gets a new random point within runRange.
        if (_agent && _agent->enabled() && !_agent->pathPending() && _agent->remainingDistance() <= stopDistance)
            _agent->SetDestination(KvUtilities::GetRandomNavMeshPositionSphere(*transform(), runRange));
        // Reached on each pass, whether or not a destination was set; without this suspension the
        // endless loop would never give control back.
        co_await engine::WaitSeconds{kRepathSeconds};
    }
}

HC_REGISTER_TYPE(MouseChaseRat, engine::Behaviour)
