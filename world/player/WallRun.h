#pragma once

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collision.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class Camera;
class RigidBody;
}  // namespace engine

// Stand-alone wall running: airborne beside a wall, the body hangs on it under its own gravity,
// the camera widens and tilts, and Jump pushes off the wall.
class WallRun : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<WallRun>& r);

    void OnStart() override;
    void OnUpdate() override;

    float Tilt() const { return _tilt; }

private:
    void CheckWalls();
    bool CanWallRun() const;
    void StartWallRun(float dt);
    void StopWallRun(float dt);
    void EaseView(float fovGoal, float tiltGoal, float dt);

    std::string jumpButton = "Jump";
    float wallDistance = 0.5f;
    float minimumJumpHeight = 1.5f;
    float wallRunGravity = 0.0f;
    float wallRunJumpForce = 0.0f;
    engine::Ref<engine::Camera> cam;
    float fov = 0.0f;
    float wallRunfov = 0.0f;
    float wallRunfovTime = 0.0f;
    float camTilt = 0.0f;
    float camTiltTime = 0.0f;
    float _tilt = 0.0f;
    bool _wallLeft = false;
    bool _wallRight = false;
    engine::RaycastHit _leftWallHit;
    engine::RaycastHit _rightWallHit;
    engine::Ref<engine::RigidBody> _rb;
};
