/*
 * Turns its object about the vertical and swells its scale in a sine wave, both advanced by frame
 * time.
 */
#include "world/rareitems/RareItemGlow.h"

#include <cmath>

#include "engine/object/Transform.h"
#include "engine/time/Time.h"

void RareItemGlow::Reflect(engine::TypeBuilder<RareItemGlow>& r) {
    r.Field("spinSpeed", &RareItemGlow::spinSpeed)
        .Field("pulseRate", &RareItemGlow::pulseRate)
        .Field("pulseAmount", &RareItemGlow::pulseAmount);
}

void RareItemGlow::OnStart() {
    // Each frame scales from this starting size, so the swelling never builds up.
    _baseScale = transform()->localScale();
}

void RareItemGlow::OnUpdate() {
    const float dt = engine::Time::deltaTime();
    _time += dt;
    // Keeps the angle within one turn: 350 plus 20 gives 10.
    _yaw = std::fmod(_yaw + spinSpeed * dt, 360.0f);
    transform()->SetLocalEulerAngles({0.0f, _yaw, 0.0f});
    // The default pulseAmount of 0.15 swings the scale between 0.85 and 1.15.
    const float breath = 1.0f + pulseAmount * std::sin(_time * pulseRate * 6.2831853f);
    transform()->SetLocalScale(_baseScale * breath);
}

HC_REGISTER_TYPE(RareItemGlow, engine::Behaviour)
