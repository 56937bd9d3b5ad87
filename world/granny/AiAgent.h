#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/granny/AiStateEnum.h"

namespace engine {
class Camera;
class NavMeshAgent;
class SceneObject;
class SkinnedMesh;
class Transform;
}  // namespace engine

class AiAgentConfigSO;
class AiAnimator;
class AiDebug;
class AiDetectionHelper;
class AiRagdollManager;
class AiStateMachine;
class AiWayPoint;
class AiWaypointContainer;
class HumanIK;
class RandomNavmeshPosition;

// The granny's root component: owns her state machine and offers the operations her states share.
// Her companions are named after their types, so the types are spelled with `::` inside the class.
class AiAgent : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<AiAgent>& r);

    AiAgent();
    ~AiAgent() override;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    engine::Transform* Target() const;
    void SetTarget(engine::Transform* target);
    engine::Camera* MainCamera() const;
    void SetMainCamera(engine::Camera* camera);

    // Only while the navigation agent is enabled.
    void SetAgentToStop();
    void SetAgentToStart();
    void RotateTowardsPlayer();
    float GetDistanceFromPlayer() const;
    // Her hip inside the cat's view horizontally (viewport x in (-1, 2]) and in front of it.
    bool IsPlayerInViewPoint() const;
    bool CanAttackFromHeight() const;
    // Draws a free waypoint before releasing the current one, so she never draws the same one twice.
    void UpdateRandomWaypoint();
    bool IsOnNavmesh() const;
    bool IsOnNavmesh(const engine::Transform& ObjectTransform) const;
    void SetDestination(engine::Vector3 Destination);
    void RotateTowardsTargetPosition();

    // The authored tuning, or the asset class's defaults when none is set.
    const ::AiAgentConfigSO& Config() const;
    // Through her debug log, when she has one.
    void DebugLog(const std::string& text) const;
    void DebugLogError(const std::string& text) const;
    // Shows or hides the frying pan, when she has one.
    void ShowFryPan(bool show) const;

    bool IsPlayerDie = false;
    engine::Ref<engine::SkinnedMesh> BodyMesh;
    engine::Ref<engine::SceneObject> FryPan;
    engine::Ref<::AiDebug> AiDebug;
    engine::Ref<::HumanIK> HumanIK;
    engine::Ref<::AiDetectionHelper> AiDetectionHelper;
    engine::Ref<::AiRagdollManager> AiRagdollManager;
    engine::Ref<::RandomNavmeshPosition> RandomNavmeshPosition;
    engine::Ref<::AiWaypointContainer> AiWaypointContainer;
    engine::Ref<::AiAnimator> AiAnimator;
    engine::Ref<engine::Transform> hipBone;
    engine::Ref<engine::NavMeshAgent> NavigationAgent;
    engine::Ref<::AiAgentConfigSO> AiAgentConfigSO;
    engine::Ref<::AiWayPoint> CurrentWaypoint;
    std::unique_ptr<::AiStateMachine> AiStateMachine;
    AiStateEnum CurrentState = AiStateEnum::Idle;

private:
    bool FindPlayer();
    void BuildStateMachine();

    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::Camera> _mainCamera;
    mutable std::unique_ptr<::AiAgentConfigSO> _defaultConfig;
    bool _rotationLogged = false;
};
