#pragma once

#include <cstdint>
#include <random>

#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

// The guard dog's own random stream, seeded from the run's seed: a seed still replays the dog
// exactly, and the dog's draws leave the engine's shared stream (the granny's waypoints, the
// television's channel...) as it was without a dog.
class DogRandom {
public:
    void Seed(uint32_t seed) { _engine.seed(seed); }
    // Seeds from the current engine's seed (when there is an engine).
    void SeedFromRun();

    // Integer in [min, max); min when the range is empty.
    int Range(int min, int max);
    // Float in [min, max].
    float Range(float min, float max);
    // A navigation-mesh point in the box of half-extents `range` around `center` (as
    // `KvUtilities::GetRandomNavMeshPositionCube` finds one), else the centre's position.
    engine::Vector3 NavMeshPointInBox(const engine::Transform& center, engine::Vector3 range);

private:
    std::mt19937 _engine{0x0D06u};
};
