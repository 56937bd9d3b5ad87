/*
 * Draws the dog's random numbers and navigation points from one private generator, seeded from the
 * run. The order and number of draws decide the results, so an extra draw shifts those after it.
 */
#include "world/dog/DogRandom.h"

#include "engine/core/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/object/Transform.h"

namespace {
constexpr int kNavMeshTries = 30;
constexpr float kNavMeshSampleDistance = 2.0f;
constexpr uint32_t kDogSalt = 0x0D06D06u;
}  // namespace

void DogRandom::SeedFromRun() {
    // Without an engine the salt alone is the seed, so the sequence is still repeatable.
    Seed(engine::Engine::HasCurrent() ? engine::Engine::Current().config().seed ^ kDogSalt : kDogSalt);
}

int DogRandom::Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(_engine);
}

float DogRandom::Range(float min, float max) {
    if (!(max > min)) return min;
    const float t = std::uniform_real_distribution<float>(0.0f, 1.0f)(_engine);
    return min + (max - min) * t;
}

engine::Vector3 DogRandom::NavMeshPointInBox(const engine::Transform& center, engine::Vector3 range) {
    for (int i = 0; i < kNavMeshTries; ++i) {
        const engine::Vector3 probe =
            center.position() + engine::Vector3{Range(-range.x, range.x), Range(-range.y, range.y), Range(-range.z, range.z)};
        engine::NavMeshHit hit;
        if (engine::NavMesh::SamplePosition(probe, hit, kNavMeshSampleDistance, engine::NavMesh::AllAreas))
            return hit.position;
    }
    // Reached when 30 probes found no mesh within 2 units.
    return center.position();
}
