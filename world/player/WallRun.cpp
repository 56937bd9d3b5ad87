/*
 * Runs a wall-run decision every frame: side rays look for walls, a downward ray checks the
 * height, and the result either holds the body on light gravity with a tilted, widened view or
 * returns both to normal. The wall flags and hits are shared state, so CheckWalls has to run
 * before they are read.
 */
#include "world/player/WallRun.h"

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

using engine::Vector3;

void WallRun::Reflect(engine::TypeBuilder<WallRun>& r) {
    r.Field("jumpButton", &WallRun::jumpButton)
        .Field("wallDistance", &WallRun::wallDistance)
        .Field("minimumJumpHeight", &WallRun::minimumJumpHeight)
        .Field("wallRunGravity", &WallRun::wallRunGravity)
        .Field("wallRunJumpForce", &WallRun::wallRunJumpForce)
        .Field("cam", &WallRun::cam)
        .Field("fov", &WallRun::fov)
        .Field("wallRunfov", &WallRun::wallRunfov)
        .Field("wallRunfovTime", &WallRun::wallRunfovTime)
        .Field("camTilt", &WallRun::camTilt)
        .Field("camTiltTime", &WallRun::camTiltTime);
}

void WallRun::OnStart() {
    _rb = GetComponent<engine::RigidBody>();
}

void WallRun::OnUpdate() {
    if (!_rb) return;
    const float dt = engine::Time::deltaTime();
    CheckWalls();
    if (CanWallRun() && (_wallLeft || _wallRight)) {
        StartWallRun(dt);
    } else {
        StopWallRun(dt);
    }
}

void WallRun::CheckWalls() {
    const engine::Transform* body = transform();
    _wallLeft = engine::Physics::Raycast(body->position(), -body->right(), _leftWallHit, wallDistance,
                                         engine::Physics::AllLayers);
    _wallRight = engine::Physics::Raycast(body->position(), body->right(), _rightWallHit, wallDistance,
                                          engine::Physics::AllLayers);
}

bool WallRun::CanWallRun() const {
    // True when nothing lies within minimumJumpHeight below, which keeps the run from starting
    // near the ground.
    return !engine::Physics::Raycast(transform()->position(), Vector3::down(), minimumJumpHeight,
                                     engine::Physics::AllLayers);
}

void WallRun::StartWallRun(float dt) {
    _rb->SetUseGravity(false);
    // Stands in for the gravity just switched off, so the cat sinks at a rate set by
    // wallRunGravity.
    _rb->AddForce(Vector3::down() * wallRunGravity, engine::ForceMode::Force);
    // With walls on both sides the left one wins, here and in the choice of jump normal below.
    EaseView(wallRunfov, _wallLeft ? -camTilt : camTilt, dt);
    if (!engine::Input::GetButtonDown(jumpButton)) return;
    const Vector3 normal = _wallLeft ? _leftWallHit.normal : _rightWallHit.normal;
    const Vector3 v = _rb->velocity();
    // Clears the vertical speed so a jump while sinking is as strong as one while rising.
    _rb->SetVelocity({v.x, 0.0f, v.z});
    // Up plus the wall's normal pushes up and away: (0,1,0) plus (1,0,0) gives (1,1,0), a
    // 45-degree kick.
    _rb->AddForce((transform()->up() + normal) * wallRunJumpForce * 100.0f, engine::ForceMode::Force);
}

void WallRun::StopWallRun(float dt) {
    // Runs on every frame without a wall run, so other code that switches this body's gravity off
    // is overridden.
    _rb->SetUseGravity(true);
    EaseView(fov, 0.0f, dt);
}

void WallRun::EaseView(float fovGoal, float tiltGoal, float dt) {
    // Closes a share of the remaining gap: a rate of 20 over 0.02 seconds gives 0.4, so a gap of
    // 10 shrinks by 4. The clamp stops a long frame from overshooting.
    if (cam) cam->fieldOfView += (fovGoal - cam->fieldOfView) * engine::Mathf::Clamp01(wallRunfovTime * dt);
    _tilt += (tiltGoal - _tilt) * engine::Mathf::Clamp01(camTiltTime * dt);
}

HC_REGISTER_TYPE(WallRun, engine::Behaviour)
