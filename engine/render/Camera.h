#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/object/Behaviour.h"

namespace engine {

// A perspective view. Screen points are pixels from the bottom-left with z the distance along the
// view; viewport points are 0..1. The main camera is the first enabled one tagged "MainCamera".
// Overlay cameras draw only their culling mask on top of the camera that stacks them.
class Camera : public Component {
public:
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    int cullingMask = -1;
    Color backgroundColor = Color(0.19f, 0.3f, 0.47f, 1.0f);
    bool overlay = false;
    std::vector<Ref<Camera>> stack;
    Rect viewport{0, 0, 1, 1};

    Camera();
    ~Camera() override;

    // Both look through the cameras that exist (kept in a list as they are made), not through every
    // object: objects active in a loaded scene, in creation order as FindObjectsOfType gives them.
    static Camera* main();
    static std::vector<Camera*> allCameras();

    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

    static void Reflect(TypeBuilder<Camera>& r);
};

}  // namespace engine
