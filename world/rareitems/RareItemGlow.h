#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"

// The glow of a display object: a ring of sparkles that turns and breathes around it. It moves its
// own object only and draws nothing random: the engine's particle systems draw from the shared
// random stream, and a glow running all the time would shift every other random choice of the house.
class RareItemGlow : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<RareItemGlow>& r);

    void OnStart() override;
    void OnUpdate() override;

    // Degrees a second about the vertical.
    float spinSpeed = 70.0f;
    // Breaths a second, and how far the ring swells (a share of its size).
    float pulseRate = 0.8f;
    float pulseAmount = 0.15f;

private:
    engine::Vector3 _baseScale = engine::Vector3::one();
    float _time = 0.0f;
    float _yaw = 0.0f;
};
