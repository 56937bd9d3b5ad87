/*
 * Tracks living cameras and converts points between world, viewport and screen space. Constructor
 * and destructor keep a shared list, which main and allCameras filter by activity and order by
 * object. The projections share one path: screen points are scaled to or from viewport points, and
 * only the viewport functions deal with field of view, aspect and the transform.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input/Input.h"
#include "engine/object/Objects.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void Camera::Reflect(TypeBuilder<Camera>& r) {
    r.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("overlay", &Camera::overlay)
        .Field("stack", &Camera::stack)
        .Field("viewport", &Camera::viewport);
}

namespace {
// Every camera alive, in construction order; a few at most.
std::vector<Camera*>& Made() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// Whether FindObjectsOfType<Camera>() would give it: on an object active in a loaded scene.
bool Found(const Camera* c) {
    const SceneObject* obj = c->gameObject();
    return obj && obj->scene() && obj->scene()->isLoaded() && obj->activeInHierarchy();
}

// FindObjectsOfType's order: by object, then by place among the object's components.
std::pair<uint64_t, size_t> Order(const Camera* c) {
    const auto& comps = c->gameObject()->components();
    size_t i = 0;
    while (i < comps.size() && comps[i].get() != c) ++i;
    return {c->gameObject()->id(), i};
}
}  // namespace

Camera::Camera() {
    Made().push_back(this);
}

Camera::~Camera() {
    std::erase(Made(), this);
}

// Keeps the lowest Order among the candidates, so construction order does not decide; null when no
// camera qualifies.
Camera* Camera::main() {
    Camera* best = nullptr;
    for (Camera* c : Made()) {
        if (!Found(c) || !c->enabled() || !c->CompareTag("MainCamera")) continue;
        if (!best || Order(c) < Order(best)) best = c;
    }
    return best;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Made())
        if (Found(c) && c->enabled()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return Order(a) < Order(b); });
    return out;
}

// Never below 1, even for a zero-sized viewport, so aspect and the screen conversions do not
// divide by zero.
int Camera::pixelWidth() const { return std::max(1, static_cast<int>(static_cast<float>(Screen::width()) * viewport.width)); }
int Camera::pixelHeight() const { return std::max(1, static_cast<int>(static_cast<float>(Screen::height()) * viewport.height)); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

// Moves the point into camera space, then divides by the view's half extent at that depth. At 60
// degrees tanHalf is about 0.577, so a point 10 ahead and 5.77 up lands on the top edge, y = 1.
// The returned z keeps its sign: negative means behind the camera.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 local = Quaternion::Inverse(transform()->rotation()) * (world - transform()->position());
    float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    float z = local.z;
    // Avoids dividing by zero for a point level with the camera; the returned z is still the true
    // one.
    float denom = std::fabs(z) < 1e-6f ? 1e-6f : z;
    float x = local.x / (denom * tanHalf * aspect());
    float y = local.y / (denom * tanHalf);
    return {x * 0.5f + 0.5f, y * 0.5f + 0.5f, z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

// Undoes WorldToViewportPoint, so vp.z must be the distance along the view. At z = 0 every point
// collapses onto the camera's position.
Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const {
    float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    float z = vp.z;
    Vector3 local{(vp.x * 2.0f - 1.0f) * z * tanHalf * aspect(), (vp.y * 2.0f - 1.0f) * z * tanHalf, z};
    return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    return {s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), s.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

// Starts on the near plane, not at the camera, and aims at the same viewport point on the far
// plane; farClipPlane must exceed nearClipPlane for it to point forward.
Ray Camera::ViewportPointToRay(Vector3 vp) const {
    Vector3 nearPoint = ViewportToWorldPoint({vp.x, vp.y, nearClipPlane});
    Vector3 farPoint = ViewportToWorldPoint({vp.x, vp.y, farClipPlane});
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(Vector3 s) const { return ViewportPointToRay(ScreenToViewportPoint(s)); }

HC_REGISTER_TYPE(Camera, Component)

}  // namespace engine
