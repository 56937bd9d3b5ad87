/*
 * Ties the granny's parts together: it collects her companion components, finds the player, builds
 * the state machine and then forwards each frame to it. OnCreate looks up the siblings; OnStart
 * needs the player first, then settles a waypoint and enters Walk. The remaining methods are
 * operations that her states call on the agent they are handed, sharing its target, waypoint,
 * navigation agent and config. Optional companions are tested before use.
 */
#include "world/granny/AiAgent.h"

#include <cmath>

#include "engine/anim/SkinnedMesh.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/Objects.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "world/granny/AiAgentConfigSO.h"
#include "world/granny/AiAnimator.h"
#include "world/granny/AiAttackState.h"
#include "world/granny/AiChaseState.h"
#include "world/granny/AiDebug.h"
#include "world/granny/AiDetectionHelper.h"
#include "world/granny/AiFallDownState.h"
#include "world/granny/AiFallToIdleState.h"
#include "world/granny/AiIdleState.h"
#include "world/granny/AiLookAtPlayerState.h"
#include "world/granny/AiRagdollManager.h"
#include "world/granny/AiSitState.h"
#include "world/granny/AiSitToStandIdleState.h"
#include "world/granny/AiStateMachine.h"
#include "world/granny/AiWalkState.h"
#include "world/granny/AiWayPoint.h"
#include "world/granny/AiWaypointContainer.h"
#include "world/granny/HumanIK.h"
#include "world/granny/RandomNavmeshPosition.h"
#include "world/player/PlayerData.h"
#include "world/player/PlayerMovement.h"

using engine::Quaternion;
using engine::Vector3;

void AiAgent::Reflect(engine::TypeBuilder<AiAgent>& r) {
    r.Field("IsPlayerDie", &AiAgent::IsPlayerDie)
        .Field("BodyMesh", &AiAgent::BodyMesh)
        .Field("FryPan", &AiAgent::FryPan)
        .Field("AiWaypointContainer", &AiAgent::AiWaypointContainer)
        .Field("AiAnimator", &AiAgent::AiAnimator)
        .Field("hipBone", &AiAgent::hipBone)
        .Field("NavigationAgent", &AiAgent::NavigationAgent)
        .Field("AiAgentConfigSO", &AiAgent::AiAgentConfigSO)
        .Field("CurrentWaypoint", &AiAgent::CurrentWaypoint)
        .Field("CurrentState", &AiAgent::CurrentState);
}

// Constructor and destructor are defined here because the unique_ptr members need the complete
// types of the state machine and the config to destroy them.
AiAgent::AiAgent() = default;
AiAgent::~AiAgent() = default;

// These companions are looked up on her own object, while AiAnimator, hipBone and NavigationAgent
// are reflected fields and are not searched for here.
void AiAgent::OnCreate() {
    HumanIK = GetComponent<::HumanIK>();
    AiDebug = GetComponent<::AiDebug>();
    AiDetectionHelper = GetComponent<::AiDetectionHelper>();
    AiRagdollManager = GetComponent<::AiRagdollManager>();
    RandomNavmeshPosition = GetComponent<::RandomNavmeshPosition>();
}

void AiAgent::OnStart() {
    ShowFryPan(false);
    // Without a player no state machine is built, and OnUpdate then does nothing.
    if (!FindPlayer()) return;
    if (HumanIK) HumanIK->SetLookTarget(Target());
    if (!AiWaypointContainer) AiWaypointContainer = engine::FindObjectOfType<::AiWaypointContainer>();
    if (!AiWaypointContainer) engine::Log::Error("Required  AiWaypointContainer ");
    BuildStateMachine();
    // A waypoint that is already set is kept. Otherwise the container is reset before one is drawn
    // from it.
    if (!CurrentWaypoint) {
        if (AiWaypointContainer) AiWaypointContainer->ResetAllWaypoints();
        UpdateRandomWaypoint();
    }
    // The waypoint is settled before this, so Walk is entered with one whenever the container
    // could supply it.
    AiStateMachine->ChangeState(AiStateEnum::Walk);
    if (NavigationAgent) NavigationAgent->stoppingDistance = 0.0f;
}

bool AiAgent::FindPlayer() {
    _mainCamera = PlayerData::PlayerCamera();
    if (!_mainCamera) {
        engine::Log::Error("Required  Main Camera ");
        return false;
    }
    // The target is the object that carries PlayerMovement, found upwards from the camera, so
    // distances are measured to the body and not to the eye.
    auto* movement = _mainCamera->GetComponentInParent<PlayerMovement>();
    _target = movement ? movement->transform() : nullptr;
    if (!_target) {
        engine::Log::Error("Required  Target Gameobject ");
        return false;
    }
    return true;
}

// The machine keeps company with its owner: it is given this agent and takes over each state
// object. States are created once and reused for every later entry, so whatever they store must be
// reset in their Enter.
void AiAgent::BuildStateMachine() {
    AiStateMachine = std::make_unique<::AiStateMachine>(this);
    AiStateMachine->RegisterState(std::make_unique<AiIdleState>());
    AiStateMachine->RegisterState(std::make_unique<AiWalkState>());
    AiStateMachine->RegisterState(std::make_unique<AiSitState>());
    AiStateMachine->RegisterState(std::make_unique<AiSitToStandIdleState>());
    AiStateMachine->RegisterState(std::make_unique<AiLookAtPlayerState>());
    AiStateMachine->RegisterState(std::make_unique<AiFallDownState>());
    AiStateMachine->RegisterState(std::make_unique<AiFallToIdleState>());
    AiStateMachine->RegisterState(std::make_unique<AiChaseState>());
    AiStateMachine->RegisterState(std::make_unique<AiAttackState>());
}

void AiAgent::OnUpdate() {
    // AiAnimator::OnAttack sets IsPlayerDie when a blow lands. From then on the current state gets
    // no more updates, and its Exit is not run from here.
    if (IsPlayerDie || !AiStateMachine) return;
    AiStateMachine->Update();
}

engine::Transform* AiAgent::Target() const {
    return _target.get();
}

void AiAgent::SetTarget(engine::Transform* target) {
    _target = target;
}

engine::Camera* AiAgent::MainCamera() const {
    return _mainCamera.get();
}

void AiAgent::SetMainCamera(engine::Camera* camera) {
    _mainCamera = camera;
}

void AiAgent::SetAgentToStop() {
    if (NavigationAgent && NavigationAgent->enabled()) NavigationAgent->isStopped = true;
}

void AiAgent::SetAgentToStart() {
    if (NavigationAgent && NavigationAgent->enabled()) NavigationAgent->isStopped = false;
}

void AiAgent::RotateTowardsPlayer() {
    if (!_target) return;
    Vector3 d = _target->position() - transform()->position();
    // The distance is squared, so 0.01 means nearer than 0.1 units. Height still counts at this
    // point.
    if (d.sqrMagnitude() < 0.01f) return;
    // Dropping the height makes the goal level, so she does not tilt towards a cat above or below
    // her.
    d.y = 0.0f;
    d = d.magnitude() > 1e-5f ? d.normalized() : Vector3{};
    const Quaternion goal = Quaternion::LookRotation(d);
    // With the default speed of 5 and a frame of 0.02 s she covers a tenth of the remaining turn,
    // so the turn slows as it nears its goal.
    transform()->SetRotation(
        Quaternion::Slerp(transform()->rotation(), goal, engine::Time::deltaTime() * Config().RotationSpeed));
}

float AiAgent::GetDistanceFromPlayer() const {
    // Infinity fails every "closer than" test, so AiAttackState does not go on to use a missing
    // target.
    if (!_target) return engine::Mathf::Infinity;
    return Vector3::Distance(transform()->position(), _target->position());
}

bool AiAgent::IsPlayerInViewPoint() const {
    if (!_mainCamera || !hipBone) return false;
    const Vector3 v = _mainCamera->WorldToViewportPoint(hipBone->position());
    // On screen is 0 to 1, so the range reaches about one screen width past either side. The
    // vertical position is not tested.
    return v.x > -1.0f && v.x <= 2.0f && v.z > 0.0f;
}

bool AiAgent::CanAttackFromHeight() const {
    if (!_target) return false;
    // The difference is unsigned: with the default limit of 5, a cat 6 units below her is refused
    // just like one 6 units above.
    const float vertical = std::fabs(_target->position().y - transform()->position().y);
    DebugLog("VerticalDistance  " + std::to_string(vertical));
    return vertical < Config().MaximumAttackHeightDifference;
}

void AiAgent::UpdateRandomWaypoint() {
    ::AiWayPoint* next = AiWaypointContainer ? AiWaypointContainer->GetRandomWaypoint() : nullptr;
    // The old waypoint is released even when no new one was found. CurrentWaypoint is then null,
    // which RotateTowardsTargetPosition allows for.
    if (CurrentWaypoint) CurrentWaypoint->InUse = false;
    CurrentWaypoint = next;
}

bool AiAgent::IsOnNavmesh() const {
    return IsOnNavmesh(*transform());
}

// True when navmesh of any area lies within 1 unit of the position, so a point slightly off the
// surface still counts.
bool AiAgent::IsOnNavmesh(const engine::Transform& ObjectTransform) const {
    engine::NavMeshHit hit;
    return engine::NavMesh::SamplePosition(ObjectTransform.position(), hit, 1.0f, engine::NavMesh::AllAreas);
}

void AiAgent::SetDestination(Vector3 Destination) {
    if (NavigationAgent) NavigationAgent->SetDestination(Destination);
}

void AiAgent::RotateTowardsTargetPosition() {
    if (!CurrentWaypoint) return;
    // The goal is the way the waypoint faces, not the direction towards it, so this lines her up
    // with a spot she stands at.
    const Quaternion goal = Quaternion::LookRotation(CurrentWaypoint->transform()->forward(), Vector3::up());
    const Quaternion turned =
        Quaternion::Slerp(transform()->rotation(), goal, engine::Time::deltaTime() * Config().RotationSpeed);
    transform()->SetRotation(turned);
    const bool done = Quaternion::Angle(turned, goal) < 1.0f || Quaternion::Dot(turned, goal) > 0.999999f;
    // Logs once when the turn completes. The flag clears as soon as she is off the goal again, so
    // the next turn is logged too.
    if (done && !_rotationLogged) DebugLog("RotationComplete");
    _rotationLogged = done;
}

// The fallback is created on first need and kept in a mutable member, so this const method can
// return a reference that stays valid after the call. An asset set later takes precedence again.
const ::AiAgentConfigSO& AiAgent::Config() const {
    if (AiAgentConfigSO) return *AiAgentConfigSO;
    if (!_defaultConfig) _defaultConfig = std::make_unique<::AiAgentConfigSO>();
    return *_defaultConfig;
}

void AiAgent::DebugLog(const std::string& text) const {
    if (AiDebug) AiDebug->Log(text);
}

void AiAgent::DebugLogError(const std::string& text) const {
    if (AiDebug) AiDebug->LogError(text);
}

void AiAgent::ShowFryPan(bool show) const {
    if (FryPan) FryPan->SetActive(show);
}

HC_REGISTER_TYPE(AiAgent, engine::Behaviour)
