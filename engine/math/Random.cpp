/*
 * Draws all values from one Mersenne Twister, so an extra draw anywhere shifts the later results
 * for the same seed.
 */
#include "engine/math/Random.h"

#include <cmath>
#include <random>

namespace engine {

namespace {
// The fixed seed makes runs that do not call InitState repeat too.
std::mt19937& Generator() {
    static std::mt19937 gen(12345u);
    return gen;
}
}  // namespace

void Random::InitState(uint32_t seed) { Generator().seed(seed); }

uint32_t Random::Next() { return Generator()(); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    // The high half of the product scales the draw onto the span: with span 6, a draw of
    // 0x80000000 gives 3.
    uint64_t pick = (static_cast<uint64_t>(Next()) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(pick));
}

// Keeps 24 bits, which a float holds exactly.
float Random::value() { return static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1u); }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

Vector3 Random::insideUnitSphere() {
    // Rejecting points outside the sphere keeps the density even, at the cost of a varying number
    // of draws.
    for (;;) {
        Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        Vector3 p = insideUnitSphere();
        if (p.sqrMagnitude() > 1e-4f) return p.normalized();
    }
}

Quaternion Random::rotation() { return Quaternion::Euler(Range(0.0f, 360.0f), Range(0.0f, 360.0f), Range(0.0f, 360.0f)); }

}  // namespace engine
