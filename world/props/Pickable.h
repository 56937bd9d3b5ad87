#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/props/IPickable.h"
#include "world/props/Interactable.h"

namespace engine {
class Transform;
}

class IItemPhysics;

// A carried prop's pose at the carry point, for authoring.
struct PickableData {
    engine::Vector3 Position;
    engine::Quaternion Rotation;
    engine::Vector3 Scale = engine::Vector3::one();
};

// A carriable prop. Taking it freezes it at once; the pick animation's grab moment moves it to the carry
// point in its picked pose; dropping or throwing hands it back to physics. The object moved is the one
// that carries the prop's ItemPhysics. Weapons and traps extend Pick, Drop and Throw.
class Pickable : public Interactable, public IPickable {
public:
    static void Reflect(engine::TypeBuilder<Pickable>& r);

    void OnStart() override;
    void OnInteract() override;

    void PickStart() final;
    void Pick(engine::Transform* pickPoint) override;
    void Drop(engine::Transform* dropPoint) override;
    void Throw(engine::Transform* cameraTransform, engine::Transform* throwPoint, float force) override;

    void SetData(PickableData data);

    engine::Transform* MainTransform() const { return _mainTransform.get(); }
    IItemPhysics* itemPhysics() const { return _itemPhysics.get(); }

    engine::Vector3 pickedPosition;
    // Euler angles in degrees.
    engine::Vector3 pickedRotation;
    engine::Vector3 pickedScale = engine::Vector3::one();
    float throwForceMultiplier = 5.0f;

private:
    // Back to the scene root at `point`, at rest scale; the rotation from the paw stays.
    bool Release(engine::Transform* point);

    engine::Vector3 _originalScale = engine::Vector3::one();
    engine::Ref<IItemPhysics> _itemPhysics;
    engine::Ref<engine::Transform> _mainTransform;
};

// Marks objects whose picked poses are being authored; it does nothing at play time.
class PickableDataSaver : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<PickableDataSaver>& r);
};
