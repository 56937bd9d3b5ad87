#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The engine's seedable random source. One stream for the run, so a seed replays a run exactly.
class Random {
public:
    static void InitState(uint32_t seed);
    // Integer in [min, max); returns min when the range is empty.
    static int Range(int min, int max);
    // Float in [min, max] (both inclusive).
    static float Range(float min, float max);
    static float value();
    static Vector3 insideUnitSphere();
    static Vector2 insideUnitCircle();
    static Vector3 onUnitSphere();
    static Quaternion rotation();

private:
    static uint32_t Next();
};

}  // namespace engine
