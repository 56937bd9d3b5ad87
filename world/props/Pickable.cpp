/*
 * Moves a prop from the world to a carry point and back. OnInteract leads to PickStart, which
 * freezes the prop and announces the pick; Pick then attaches it. Drop and Throw share Release,
 * which detaches the prop and restores its scale, and they turn physics on only if that succeeds.
 */
#include "world/props/Pickable.h"

#include <cmath>

#include "core/utilities/KvUtilities.h"
#include "engine/object/Transform.h"
#include "world/player/PlayerInteractionsEvent.h"
#include "world/props/ItemPhysics.h"

void Pickable::Reflect(engine::TypeBuilder<Pickable>& r) {
    r.Field("pickedPosition", &Pickable::pickedPosition)
        .Field("pickedRotation", &Pickable::pickedRotation)
        .Field("pickedScale", &Pickable::pickedScale)
        .Field("throwForceMultiplier", &Pickable::throwForceMultiplier);
}

void Pickable::OnStart() {
    Interactable::OnStart();
    KvUtilities::TryGetComponent(transform(), _itemPhysics);
    auto* physics = dynamic_cast<ItemPhysics*>(_itemPhysics.get());
    _mainTransform = physics ? physics->transform() : nullptr;
    _originalScale = transform()->localScale();
}

void Pickable::OnInteract() {
    // The collider is switched by the physics, so the base's collider switch is not used.
    OnUnHover();
    PickStart();
}

void Pickable::PickStart() {
    if (!_itemPhysics) return;
    _itemPhysics->SetPhysics(false);
    PlayerInteractionsEvent::PickStart(this);
}

void Pickable::Pick(engine::Transform* pickPoint) {
    if (!_mainTransform || !pickPoint) return;
    // Parent first: the position, angles and scale below are relative to the carry point.
    _mainTransform->SetParent(pickPoint);
    _mainTransform->SetLocalPosition(pickedPosition);
    _mainTransform->SetLocalEulerAngles(pickedRotation);
    _mainTransform->SetLocalScale(pickedScale);
}

bool Pickable::Release(engine::Transform* point) {
    if (!_mainTransform || !_itemPhysics) return false;
    _mainTransform->SetParent(nullptr);
    if (point) _mainTransform->SetPosition(point->position());
    // Set after detaching, so the carry point's scale no longer affects the result.
    _mainTransform->SetLocalScale(_originalScale);
    return true;
}

void Pickable::Drop(engine::Transform* dropPoint) {
    if (Release(dropPoint)) _itemPhysics->SetPhysics(true);
}

void Pickable::Throw(engine::Transform* cameraTransform, engine::Transform* throwPoint, float force) {
    if (!Release(throwPoint)) return;
    // Without a camera the direction is zero, so the prop goes live but gets no push.
    const engine::Vector3 along = cameraTransform ? cameraTransform->forward() : engine::Vector3::zero();
    // ApplyForce turns physics on by itself, so no SetPhysics call is needed as in Drop.
    _itemPhysics->ApplyForce(along, force, throwForceMultiplier);
}

void Pickable::SetData(PickableData data) {
    pickedPosition = data.Position;
    engine::Vector3 euler = data.Rotation.eulerAngles();
    for (int i = 0; i < 3; ++i) {
        // fmod keeps the sign, so a negative result needs one more turn: -450 becomes -90 and then
        // 270, while 725 becomes 5.
        euler[i] = std::fmod(euler[i], 360.0f);
        if (euler[i] < 0.0f) euler[i] += 360.0f;
    }
    pickedRotation = euler;
    pickedScale = data.Scale;
}

void PickableDataSaver::Reflect(engine::TypeBuilder<PickableDataSaver>& /*r*/) {}

HC_REGISTER_TYPE(Pickable, Interactable)
HC_REGISTER_TYPE(PickableDataSaver, engine::Behaviour)
