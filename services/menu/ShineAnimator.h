#pragma once

#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Material;
}

// Sweeps "_ShineLocation" of the image's material out and back, then rests, without end.
class ShineAnimator : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<ShineAnimator>& r);

    // The property id of "_ShineLocation", taken once per run.
    static int ShineLocation();

    void OnStart() override;

    float loopDuration = 1.0f;
    float loopDelay = 1.5f;

private:
    engine::Ref<engine::Material> _imageMaterial;
    engine::TweenSequence _sequence;
};
