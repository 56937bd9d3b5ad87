/*
 * Computes ambient light for a surface by blending ground and sky colours according to its facing.
 */
#include "engine/render/AmbientLight.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"

namespace engine {

Color AmbientLight::At(Vector3 normal) const {
    // Maps the normal's height from -1..1 to 0..1: a floor gets 1 (all sky), a wall 0.5, a ceiling
    // 0 (all ground).
    float up = std::clamp(normal.normalized().y * 0.5f + 0.5f, 0.0f, 1.0f);
    Color c = Color::Lerp(groundColor, skyColor, up);
    return {c.r * intensity, c.g * intensity, c.b * intensity, 1.0f};
}

void AmbientLight::Reflect(TypeBuilder<AmbientLight>& r) {
    r.Field("skyColor", &AmbientLight::skyColor)
        .Field("groundColor", &AmbientLight::groundColor)
        .Field("intensity", &AmbientLight::intensity);
}

HC_REGISTER_TYPE(AmbientLight, Component)

}  // namespace engine
