#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/props/InteractionIconEvent.h"

namespace engine {
class Camera;
class Image;
class Transform;
}  // namespace engine

// The icon that floats over the hovered prop on a screen-space canvas, easing after the prop's screen
// point and shrinking with its distance.
class InteractionIconUI : public engine::Behaviour,
                          public Korvane::Tools::Events::IKvEventListener<InteractionIconEvent> {
public:
    static void Reflect(engine::TypeBuilder<InteractionIconUI>& r);
    static constexpr float SpeedMultiplier = 15.0f;

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnKvEvent(InteractionIconEvent kvEventData) override;

    engine::Ref<engine::Image> iconImage;
    float moveSpeed = 5.0f;
    float scaleSpeed = 5.0f;

private:
    // Screen point (pixels, depth in z) and scale the icon is heading for; false without a camera.
    bool Target(engine::Vector3& position, engine::Vector3& scale) const;

    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<engine::Transform> _iconPoint;
    float _scaleFactor = 0.0f;
};
