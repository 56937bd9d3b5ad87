#pragma once

#include <optional>

#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

// Rays from the cat's view see what the cat sees: walls and furniture stop them, the cat's own body
// (which the view sits inside) does not.
namespace ViewRay {

// The collider belongs to the body carrying `view`: its object is the view or one of its parents.
bool IsOwnBody(const engine::Collider& collider, const engine::Transform& view);

// The nearest solid hit on `layerMask` within `distance`, the cat's own body left out.
std::optional<engine::RaycastHit> FirstSolidHit(const engine::Transform& view, engine::Vector3 origin,
                                                engine::Vector3 direction, float distance, int layerMask);

}  // namespace ViewRay
