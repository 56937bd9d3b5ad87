/*
 * Filters raycast hits so that the body carrying the view does not block its own line of sight.
 */
#include "world/player/ViewRay.h"

#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace ViewRay {

bool IsOwnBody(const engine::Collider& collider, const engine::Transform& view) {
    const engine::Transform* own = collider.transform();
    // Ownership is read from the hierarchy: a collider on a parent of the view counts as own.
    return own && view.IsChildOf(own);
}

std::optional<engine::RaycastHit> FirstSolidHit(const engine::Transform& view, engine::Vector3 origin,
                                                engine::Vector3 direction, float distance, int layerMask) {
    // Nothing is sorted here, so the nearest hit comes first only if RaycastAll delivers hits from
    // near to far. Triggers are left out by the query.
    for (engine::RaycastHit& hit : engine::Physics::RaycastAll(origin, direction, distance, layerMask,
                                                               engine::QueryTriggerInteraction::Ignore)) {
        if (hit.collider && !IsOwnBody(*hit.collider, view)) return hit;
    }
    return std::nullopt;
}

}  // namespace ViewRay
