#pragma once

#include <string>
#include <vector>

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/granny/CakeGrannyEvent.h"

namespace engine {
class Material;
class Renderer;
class Transform;
}  // namespace engine

class AiAgent;

// The granny's side of the cake prank, on her root object: sent to the cake when it is
// lit, she claps on arrival; the blast gives her the blasted look and knocks her down; when her
// chase is over her own look comes back and so does the cake.
class CakeGranny : public engine::Behaviour, public Korvane::Tools::Events::IKvEventListener<CakeGrannyEvent> {
public:
    static void Reflect(engine::TypeBuilder<CakeGranny>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnKvEvent(CakeGrannyEvent kvEventData) override;

    bool isActive() const { return _isActive; }
    bool isBlasted() const { return _blasted; }
    bool checkingStandPoint() const { return _checkReachedStandPoint && _standPoint; }

    engine::Ref<AiAgent> agent;
    std::string grannyClapAnimTrigger = "Clap";
    float hitForceOnGranny = 200.0f;
    engine::Ref<engine::Renderer> bodyMesh;
    std::vector<engine::Ref<engine::Material>> blastMaterials;
    // Also: the rest of her visible body (face, stockings...), which takes the blasted
    // look with the body mesh and gets its own look back with it.
    std::vector<engine::Ref<engine::Renderer>> otherMeshes;

    static constexpr float HitForceOnGrannyMultiplier = 4.0f;
    // The layer of her animation that carries the clap.
    static constexpr int kReactionLayer = 2;
    static constexpr float kReachedSqrDistance = 0.1f;

private:
    void MoveGrannyToCake(engine::Transform* resetPoint, AiWayPoint* standPoint);
    void ReachedStandPoint();
    void CakeBlasted(engine::Vector3 forceDirection);
    void ResetCakeGranny();
    void SetReactionWeight(float weight) const;
    AiAgent* Agent() const;

    bool _isActive = false;
    bool _checkReachedStandPoint = false;
    engine::Ref<engine::Transform> _standPoint;
    std::vector<engine::Ref<engine::Material>> _defaultMaterials;
    std::vector<std::vector<engine::Ref<engine::Material>>> _otherDefaultMaterials;
    bool _blasted = false;
};
