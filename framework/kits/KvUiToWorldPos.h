/*
 * Keeps the target, the offset and the cached camera for a placement made in OnEnable.
 */
#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"

// Pins this UI element over a world point, once per enable.
class KvUiToWorldPos : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<KvUiToWorldPos>& r);

    void OnEnable() override;
    // Only stores the target; the element moves at the next OnEnable.
    void SetPlacementTransform(engine::Transform* placementTransform) {
        placementPosition = placementTransform;
    }

    engine::Ref<engine::Transform> placementPosition;
    // Added in world space before the projection, not in pixels.
    engine::Vector3 offset;

private:
    engine::Ref<engine::Camera> _mainCamera;
};
