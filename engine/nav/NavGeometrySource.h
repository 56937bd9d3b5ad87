#pragma once

#include "engine/nav/NavGeometry.h"

namespace engine {

// Implemented by components whose shape the navigation mesh is built from (static colliders marked
// navigation-static). The module asks every enabled one on an active object when a scene activates.
class NavGeometrySource {
public:
    virtual ~NavGeometrySource() = default;
    // False to be left out now (not navigation-static, a trigger, a moving body).
    virtual bool contributesToNavMesh() const = 0;
    // Appends this shape's world-space triangles, outward faces per NavGeometry's winding.
    virtual void CollectNavGeometry(NavGeometry& out) const = 0;
};

}  // namespace engine
