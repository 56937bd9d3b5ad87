#pragma once

#include <glm/glm.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace engine::gl {

inline glm::vec3 ToGlm(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline glm::vec4 ToGlm(Color c) {
    return {c.r, c.g, c.b, c.a};
}

// Object space to world space, exactly as the transform maps points (skew from scaled parents too).
glm::mat4 ModelMatrix(const Transform& t);

// World to view space. The engine's world is left-handed with the camera looking along +Z; GL's
// view space looks along -Z, so the view mirrors Z. Front faces therefore come out clockwise.
glm::mat4 ViewMatrix(const Camera& camera);
glm::mat4 ProjectionMatrix(const Camera& camera, float aspect);

}  // namespace engine::gl
