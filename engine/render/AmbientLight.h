#pragma once

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"

namespace engine {

// Light that reaches every surface whatever the sun does: a sky colour from above blended into a
// ground (bounce) colour from below by the surface's facing, so walls, ceilings and the shaded
// sides of furniture stay readable and still differ from one another. A scene without one gets
// the defaults.
class AmbientLight : public Component {
public:
    static constexpr Color kDefaultSky{0.62f, 0.63f, 0.66f, 1.0f};
    static constexpr Color kDefaultGround{0.36f, 0.33f, 0.3f, 1.0f};

    Color skyColor = kDefaultSky;
    Color groundColor = kDefaultGround;
    float intensity = 1.0f;

    // The ambient light a surface with world normal `normal` receives.
    Color At(Vector3 normal) const;

    static void Reflect(TypeBuilder<AmbientLight>& r);
};

}  // namespace engine
