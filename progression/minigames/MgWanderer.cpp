/*
 * Moves a target about the navigation mesh and reports the player's touch. Run switches on the
 * agent, the wander routine and the detector; the armed detector raises the event for its kind of
 * target. Stop, which the set calls on a catch, undoes Run and puts the target back at the pose
 * recorded in OnCreate.
 */
#include "progression/minigames/MgWanderer.h"

#include "core/utilities/KvUtilities.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "progression/minigames/MgEvents.h"
#include "world/player/PlayerMovement.h"

namespace {
constexpr float kRepathSeconds = 0.2f;
}

void MgWanderer::Reflect(engine::TypeBuilder<MgWanderer>& r) {
    r.Field("runRange", &MgWanderer::runRange)
        .Field("stopDistance", &MgWanderer::stopDistance)
        .Field("hudElement", &MgWanderer::hudElement);
}

// Taken at creation, before a game can move it, so a stop always has the authored pose to go back to.
void MgWanderer::OnCreate() {
    _agent = GetComponent<engine::NavMeshAgent>();
    _startPos = transform()->position();
    _startRot = transform()->eulerAngles();
    _detector = gameObject()->GetComponentInChildren<MgWanderDetector>(true);
}

void MgWanderer::Run() {
    // The flag can outlive the routine, so both are checked: a target still flagged as running
    // whose routine has ended gets a new one.
    if (_running && engine::Behaviour::IsRunning(_runRoutine)) return;
    _running = true;
    if (_agent) _agent->SetEnabled(true);
    _runRoutine = StartRoutine(Wander());
    if (hudElement) hudElement->SetActive(true);
    if (_detector) _detector->Activate(this);
}

// Also after the game's object went off under it (a loss given up), so the next game finds it at
// its start pose.
void MgWanderer::Stop() {
    if (!_running) return;
    _running = false;
    if (_detector) _detector->DeActivate();
    StopRoutine(_runRoutine);
    _runRoutine = {};
    if (hudElement) hudElement->SetActive(false);
    // Routine and agent are both off before the pose is written, so neither steers the target
    // while it is put back.
    if (_agent) _agent->SetEnabled(false);
    transform()->SetPosition(_startPos);
    transform()->SetEulerAngles(_startRot);
    gameObject()->SetActive(false);
}

engine::Routine MgWanderer::Wander() {
    for (;;) {
        // A new destination is chosen once the last is nearly reached: at the default stopDistance
        // of 0.1, a remaining 0.08 picks one, while 0.5 waits for the next check 0.2 seconds
        // later. The loop has no end of its own; Stop ends it.
        if (_agent && _agent->enabled() && !_agent->pathPending() &&
            _agent->remainingDistance() <= stopDistance) {
            _agent->SetDestination(KvUtilities::GetRandomNavMeshPositionSphere(*transform(), runRange));
        }
        co_await engine::WaitSeconds{kRepathSeconds};
    }
}

void MgWanderDetector::Activate(MgWanderer* target) {
    if (!_target) _target = target;
    _isActive = true;
}

void MgWanderDetector::OnTriggerEnter(engine::Collider& other) {
    if (!_isActive || !_target) return;
    engine::RigidBody* body = other.attachedRigidbody();
    if (!body || !body->gameObject()->GetComponent<PlayerMovement>()) return;
    Report(*_target);
}

void MgFoodDetector::Report(MgWanderer& target) {
    // A target of another kind fails the cast and raises nothing.
    if (auto* food = dynamic_cast<MgFood*>(&target)) MgFoodsEvent::FoodDetected(food);
}

void MgRatDetector::Report(MgWanderer& target) {
    if (auto* rat = dynamic_cast<MgRat*>(&target)) MgRatsEvent::RatDetected(rat);
}

HC_REGISTER_TYPE(MgWanderer, engine::Behaviour)
HC_REGISTER_TYPE(MgFood, MgWanderer)
HC_REGISTER_TYPE(MgRat, MgWanderer)
HC_REGISTER_TYPE(MgWanderDetector, engine::Behaviour)
HC_REGISTER_TYPE(MgFoodDetector, MgWanderDetector)
HC_REGISTER_TYPE(MgRatDetector, MgWanderDetector)
