/*
 * Swaps a prop for its shattered copy on a hard contact and swaps it back on reset. A contact
 * leads to Break, which makes or reuses the copy, hides the prop and starts the pieces. _hasBroken
 * then blocks another break until ResetBreakable clears it.
 */
#include "world/props/Breakable.h"

#include "engine/object/Objects.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Template.h"
#include "world/props/Broken.h"
#include "world/props/ItemPhysics.h"

void Breakable::Reflect(engine::TypeBuilder<Breakable>& r) {
    r.Field("brokenTemplate", &Breakable::brokenTemplate)
        .Field("breakForceThreshold", &Breakable::breakForceThreshold)
        .Method("ResetBreakable", &Breakable::ResetBreakable);
}

void Breakable::OnStart() {
    _itemPhysics = GetComponent<ItemPhysics>();
}

void Breakable::OnCollisionEnter(const engine::Collision& collision) {
    if (_hasBroken || !_itemPhysics || !_itemPhysics->CheckCollisions()) return;
    // The test is strict: with a threshold of 7, an impulse of 7 holds and 7.1 breaks.
    if (!(collision.impulse.magnitude() > breakForceThreshold)) return;
    Break();
}

void Breakable::Break() {
    if (!_broken) {
        if (!brokenTemplate) return;
        engine::SceneObject* copy = engine::Instantiate(brokenTemplate.get());
        _broken = copy ? copy->GetComponent<Broken>() : nullptr;
        if (!_broken) return;
    }
    gameObject()->SetActive(false);
    engine::Transform* own = transform();
    // The copy must be in place before Initialize, which records the pieces' poses on its first
    // run.
    _broken->transform()->SetPositionAndRotation(own->position(), own->rotation());
    _broken->transform()->SetLocalScale(own->localScale());
    _broken->Initialize();
    _hasBroken = true;
}

void Breakable::ResetBreakable() {
    if (!_broken) return;
    _broken->ResetBroken();
    _hasBroken = false;
    // Frozen before it is shown again, so the prop does not start moving on its return.
    if (_itemPhysics && _itemPhysics->Rb()) _itemPhysics->Rb()->SetIsKinematic(true);
    gameObject()->SetActive(true);
}

HC_REGISTER_TYPE(Breakable, engine::Behaviour)
