#pragma once

#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace kvdetail {

inline engine::Vector2 PointerPosition() {
    const engine::Vector3 m = engine::Input::mousePosition();
    return {m.x, m.y};
}

// A ray from the pointer at the camera's near clip distance toward its far clip distance, without a
// length limit.
inline bool CastPointerRay(const engine::Camera& camera, int layers, engine::QueryTriggerInteraction triggers,
                           engine::RaycastHit& hit) {
    const engine::Vector2 p = PointerPosition();
    const engine::Vector3 origin = camera.ScreenToWorldPoint({p.x, p.y, camera.nearClipPlane});
    const engine::Vector3 far = camera.ScreenToWorldPoint({p.x, p.y, camera.farClipPlane});
    return engine::Physics::Raycast(origin, (far - origin).normalized(), hit, engine::Physics::kInfinity,
                                    layers, triggers);
}

// The pointer in the world at the screen depth of `depthOf`.
inline engine::Vector3 PointerWorldPoint(const engine::Camera& camera, engine::Vector3 depthOf) {
    const engine::Vector2 p = PointerPosition();
    return camera.ScreenToWorldPoint({p.x, p.y, camera.WorldToScreenPoint(depthOf).z});
}

enum class PickResult { Nothing, Picked, Filtered };

// What a press picks: the object of the hit collider, unless the tag filter refuses it.
inline PickResult Pick(const engine::Camera& camera, int layers, engine::QueryTriggerInteraction triggers,
                       bool tagFilter, const std::string& tagToFilter,
                       engine::Ref<engine::SceneObject>& selected) {
    engine::RaycastHit hit;
    if (!CastPointerRay(camera, layers, triggers, hit) || !hit.collider) return PickResult::Nothing;
    if (tagFilter && !hit.collider->CompareTag(tagToFilter)) return PickResult::Filtered;
    selected = hit.collider->gameObject();
    return PickResult::Picked;
}

}  // namespace kvdetail
