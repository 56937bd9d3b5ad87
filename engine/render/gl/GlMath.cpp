/*
 * Turns engine transforms and cameras into the column-major matrices that GL shaders take.
 */
#include "engine/render/gl/GlMath.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/object/Transform.h"
#include "engine/render/Camera.h"

namespace engine::gl {

glm::mat4 ModelMatrix(const Transform& t) {
    // Subtracting the mapped origin cancels translation, so each column is the image of one unit
    // axis.
    Vector3 o = t.TransformPoint(Vector3::zero());
    glm::mat4 m(1.0f);
    m[0] = glm::vec4(ToGlm(t.TransformPoint(Vector3::right()) - o), 0.0f);
    m[1] = glm::vec4(ToGlm(t.TransformPoint(Vector3::up()) - o), 0.0f);
    m[2] = glm::vec4(ToGlm(t.TransformPoint(Vector3::forward()) - o), 0.0f);
    m[3] = glm::vec4(ToGlm(o), 1.0f);
    return m;
}

// Built from rotation and position alone, so scale on the camera's transform does not distort the
// view.
glm::mat4 ViewMatrix(const Camera& camera) {
    const Transform& t = *camera.transform();
    Quaternion q = t.rotation();
    glm::mat4 world(1.0f);
    world[0] = glm::vec4(ToGlm(q * Vector3::right()), 0.0f);
    world[1] = glm::vec4(ToGlm(q * Vector3::up()), 0.0f);
    world[2] = glm::vec4(ToGlm(q * Vector3::forward()), 0.0f);
    world[3] = glm::vec4(ToGlm(t.position()), 1.0f);
    // The inverse is applied first: a point 5 ahead of the camera goes to z = 5, then the mirror
    // makes it -5.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(world);
}

glm::mat4 ProjectionMatrix(const Camera& camera, float aspect) {
    float nearPlane = std::max(camera.nearClipPlane, 0.001f);
    // Near 0 and far 0 become 0.001 and 0.002, which keeps the perspective division by far - near
    // off zero.
    float farPlane = std::max(camera.farClipPlane, nearPlane + 0.001f);
    return glm::perspective(glm::radians(camera.fieldOfView), aspect, nearPlane, farPlane);
}

}  // namespace engine::gl
