#pragma once

#include <cmath>
#include <string>

#include "engine/input/InputModule.h"
#include "engine/math/Mathf.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/RigidBody.h"
#include "support/Sandbox.h"
#include "world/player/PlayerCameraLookEvent.h"

namespace engine::test {

// Stands the cat (its body's centre) at `at`, at rest, and steps `settleFrames` frames.
inline void PutCat(Sandbox& sandbox, SceneObject& cat, Vector3 at, int settleFrames) {
    cat.transform()->SetPosition(at);
    if (auto* rb = cat.GetComponent<RigidBody>()) rb->SetVelocity(Vector3{});
    sandbox.Step(settleFrames);
}

// Turns the cat's view onto a point through the look's own record and waits for it to settle.
inline void LookAt(Sandbox& sandbox, const Transform& view, Vector3 target) {
    const Vector3 d = target - view.position();
    const float yaw = std::atan2(d.x, d.z) * Mathf::Rad2Deg;
    const float pitch = std::atan2(-d.y, std::hypot(d.x, d.z)) * Mathf::Rad2Deg;
    PlayerCameraLookEvent::SetNewRotation(pitch, yaw);
    sandbox.StepSeconds(1.5f);
}

// Presses a joystick button for one frame.
inline void TapButton(Sandbox& sandbox, const std::string& button) {
    sandbox.engine().Module<InputModule>().TapVirtualButton(button);
}

}  // namespace engine::test
