#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/kits/KvMovementInterfaces.h"

// Glides on the ground plane (x and z) toward a point; the height never changes.
class KvMovableObject : public engine::Behaviour, public IKvMovable {
public:
    static void Reflect(engine::TypeBuilder<KvMovableObject>& r);

    void OnStart() override { _transform = transform(); }
    void OnUpdate() override;

    // One step toward pos; ends a glide.
    void Move(engine::Vector3 pos) override;
    // Glides toward pos every frame when moveTillReach and lerp are both set, else one step.
    void Move(engine::Vector3 pos, bool moveTillReach);

    bool IsGliding() const { return targetedMovement; }

    bool lerp = true;
    float lerpSpeed = 10.0f;

private:
    void Step(engine::Vector3 toward);
    void MovePos(engine::Vector3 pos);

    engine::Ref<engine::Transform> _transform;
    bool targetedMovement = false;
    engine::Vector3 targetPos;
};
