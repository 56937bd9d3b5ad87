/*
 * Implements the dog's four behaviours as states run by DogStatesManager. Idle and patrol
 * alternate on their own; chase turns to attack when the cat is near, and attack back to chase
 * when it gets away. Each state copies its tuning on first entry, sends animator and sound records
 * rather than touching those components, and undoes its flags in ExitState. Changes go through
 * DogStatesManagerEvent, so EnterState and ExitState must stay paired.
 */
#include "world/dog/DogStates.h"

#include "core/utilities/KvUtilities.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "world/dog/DogAi.h"
#include "world/dog/DogAiAnimator.h"
#include "world/dog/DogAiAnimatorEvent.h"
#include "world/dog/DogAiSoundsEvent.h"
#include "world/dog/DogStatesManager.h"
#include "world/dog/DogStatesManagerEvent.h"
#include "world/player/PlayerData.h"

using engine::Vector3;

void DogAnimateSpeeds(DogStatesManager& manager) {
    DogAi* ai = manager.Ai();
    engine::NavMeshAgent* agent = ai ? ai->Agent() : nullptr;
    // Covers a missing DogAi as well, since the agent is then null; past this line ai is valid.
    if (!agent) return;
    const auto [forward, turn] = KvUtilities::GetSpeedAndTurnOfAgent(*ai->transform(), *agent);
    DogAiAnimatorEvent::SetFloat(DogAiAnimator::WalkSpeed(), forward);
    DogAiAnimatorEvent::SetFloat(DogAiAnimator::TurnSpeed(), turn);
}

// Idle

void DogIdleState::SetData(DogStatesManager& manager) {
    // Without a DogAi the record keeps its zero defaults.
    if (DogAi* ai = manager.Ai()) _data = ai->IdleStateData;
}

void DogIdleState::EnterState(DogStatesManager& manager) {
    if (!_isDataSet) {
        SetData(manager);
        _isDataSet = true;
    }
    // The upper end is excluded, so 3 animations give 0 to 2; a total of 0 gives 0.
    DogAiAnimatorEvent::SetInt(DogAiAnimator::Idle(), manager.Random.Range(0, _data.totalAnimations));
    const float delay = manager.Random.Range(_data.durationRange.x, _data.durationRange.y);
    // Drops a call left from an earlier entry, so two timers cannot both ask for a patrol.
    _tween.Kill();
    _tween = engine::Tween::DelayedCall(&manager, delay, [] { DogStatesManagerEvent::SwitchState<DogPatrolState>(); });
}

void DogIdleState::UpdateState(DogStatesManager& /*manager*/) {}

void DogIdleState::ExitState(DogStatesManager& /*manager*/) {
    // Without this, a dog that left idle early to chase would be pulled into patrol when the delay
    // ran out.
    _tween.Kill();
}

// Patrol

void DogPatrolState::SetData(DogStatesManager& manager) {
    if (DogAi* ai = manager.Ai()) _data = ai->PatrolStateData;
}

void DogPatrolState::EnterState(DogStatesManager& manager) {
    if (!_isDataSet) {
        SetData(manager);
        _isDataSet = true;
    }
    DogAi* ai = manager.Ai();
    if (engine::NavMeshAgent* agent = ai ? ai->Agent() : nullptr) {
        agent->speed = _data.moveSpeed;
        agent->angularSpeed = _data.angularSpeed;
    }
    DogAiAnimatorEvent::SetBool(DogAiAnimator::IsWalking(), true);
    WalkToRandomPoint(manager);
}

void DogPatrolState::WalkToRandomPoint(DogStatesManager& manager) {
    DogAi* ai = manager.Ai();
    engine::NavMeshAgent* agent = ai ? ai->Agent() : nullptr;
    // With no centre authored, the box is taken around the dog itself and so moves along with it.
    engine::Transform* center = _data.center ? _data.center.get() : (ai ? ai->transform() : nullptr);
    if (agent && center && agent->enabled() && agent->isOnNavMesh())
        agent->SetDestination(manager.Random.NavMeshPointInBox(*center, _data.range));
    // Counted even when no destination could be set, so a patrol still ends.
    _currentPatrolLoop++;
}

void DogPatrolState::UpdateState(DogStatesManager& manager) {
    DogAi* ai = manager.Ai();
    engine::NavMeshAgent* agent = ai ? ai->Agent() : nullptr;
    // The remaining distance is trusted only once no path is pending, so a point just chosen is
    // not taken as reached.
    if (agent && !agent->pathPending() && agent->remainingDistance() <= _data.stopDistance) {
        // The first point is counted on entry. With patrolLoops 3, arrivals find counts 1, 2 and
        // 3: the first two pick another point and the third goes to idle. A value of 0 still walks
        // to one point.
        if (_currentPatrolLoop < _data.patrolLoops) {
            WalkToRandomPoint(manager);
        } else {
            DogStatesManagerEvent::SwitchState<DogIdleState>();
            // Leaves before the speed records, which belong to a dog still on patrol.
            return;
        }
    }
    DogAnimateSpeeds(manager);
}

void DogPatrolState::ExitState(DogStatesManager& /*manager*/) {
    // Reset here so that a patrol cut short by a chase begins its next round from zero.
    _currentPatrolLoop = 0;
    DogAiAnimatorEvent::SetBool(DogAiAnimator::IsWalking(), false);
}

// Chase

void DogChaseState::SetData(DogStatesManager& manager) {
    if (DogAi* ai = manager.Ai()) _data = ai->ChaseStateData;
    // Fetched on first entry only; if there is no player transform then, later updates skip the
    // pursuit.
    _player = PlayerData::PlayerTransform();
}

void DogChaseState::EnterState(DogStatesManager& manager) {
    if (!_isDataSet) {
        SetData(manager);
        _isDataSet = true;
    }
    DogAi* ai = manager.Ai();
    if (engine::NavMeshAgent* agent = ai ? ai->Agent() : nullptr) {
        agent->speed = _data.moveSpeed;
        agent->angularSpeed = _data.angularSpeed;
    }
    DogAiAnimatorEvent::SetBool(DogAiAnimator::IsRunning(), true);
    DogAiSoundsEvent::PlayChasingSound();
}

void DogChaseState::UpdateState(DogStatesManager& manager) {
    DogAi* ai = manager.Ai();
    engine::NavMeshAgent* agent = ai ? ai->Agent() : nullptr;
    if (_player && agent) {
        const Vector3 cat = _player->position();
        // Renewed every update, since the cat keeps moving.
        if (agent->enabled() && agent->isOnNavMesh()) agent->SetDestination(cat);
        // Both sides are squared: an attackDistance of 4 means a reach of 2 units.
        if ((cat - ai->transform()->position()).sqrMagnitude() <= _data.attackDistance) {
            DogStatesManagerEvent::SwitchState<DogAttackState>();
            return;
        }
    }
    DogAnimateSpeeds(manager);
}

void DogChaseState::ExitState(DogStatesManager& /*manager*/) {
    DogAiAnimatorEvent::SetBool(DogAiAnimator::IsRunning(), false);
    DogAiSoundsEvent::StopChasingSound();
}

// Attack

void DogAttackState::SetData(DogStatesManager& manager) {
    if (DogAi* ai = manager.Ai()) _data = ai->AttackStateData;
    _player = PlayerData::PlayerTransform();
    _dog = manager.transform();
}

void DogAttackState::EnterState(DogStatesManager& manager) {
    if (!_isDataSet) {
        SetData(manager);
        _isDataSet = true;
    }
    // The agent keeps its path but leaves the turning to this state: it would turn the dog back to
    // its last heading every frame.
    DogAi* ai = manager.Ai();
    if (engine::NavMeshAgent* agent = ai ? ai->Agent() : nullptr) agent->updateRotation = false;
    DogAiAnimatorEvent::SetBool(DogAiAnimator::IsAttacking(), true);
}

void DogAttackState::UpdateState(DogStatesManager& /*manager*/) {
    if (!_player || !_dog) return;
    const Vector3 to = _player->position() - _dog->position();
    // At practically the same spot there is no direction to look in, so the dog keeps its
    // rotation.
    if (to.sqrMagnitude() > 1e-8f) {
        const engine::Quaternion look = engine::Quaternion::LookRotation(to);
        // Turns by a fraction of what remains: lookAtSpeed 5 with a 0.02 s frame gives 0.1, so the
        // turn slows as it closes in on the cat.
        _dog->SetRotation(engine::Quaternion::Lerp(_dog->rotation(), look, _data.lookAtSpeed * engine::Time::deltaTime()));
    }
    CheckPlayerDistance();
}

void DogAttackState::CheckPlayerDistance() {
    if (!_player || !_dog) return;
    if ((_player->position() - _dog->position()).sqrMagnitude() > _data.startChaseDistance)
        DogStatesManagerEvent::SwitchState<DogChaseState>();
}

void DogAttackState::ExitState(DogStatesManager& manager) {
    DogAi* ai = manager.Ai();
    // Hands turning back to the agent; otherwise the dog would chase or patrol without facing its
    // path.
    if (engine::NavMeshAgent* agent = ai ? ai->Agent() : nullptr) agent->updateRotation = true;
    DogAiAnimatorEvent::SetBool(DogAiAnimator::IsAttacking(), false);
}
