#pragma once

#include <functional>
#include <string>

#include "engine/anim/AnimationClip.h"

namespace engine {

class SceneObject;

// How a clip curve reads and writes one property of a scene object. Bools and floats travel in x.
struct CurvePropertyAccess {
    CurveValueKind kind = CurveValueKind::Float;
    // False when the object lacks what the property lives on (no canvas group, no image).
    std::function<bool(const SceneObject&, Vector3&)> read;
    std::function<void(SceneObject&, const Vector3&)> write;
};

// Property names a clip curve may drive. The engine registers "active", "localPosition" and
// "localScale"; other modules (UI: canvas-group alpha, image fill) add theirs from their own .cpp.
class CurveProperties {
public:
    static void Register(const std::string& property, CurvePropertyAccess access);
    // Null when the property is unknown.
    static const CurvePropertyAccess* Find(const std::string& property);
};

// Registers a property at start-up: `static const CurvePropertyRegistrar r{"alpha", {...}};`.
struct CurvePropertyRegistrar {
    CurvePropertyRegistrar(const std::string& property, CurvePropertyAccess access) {
        CurveProperties::Register(property, std::move(access));
    }
};

}  // namespace engine
