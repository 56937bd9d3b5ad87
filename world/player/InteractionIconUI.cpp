/*
 * Floats the prop's icon over the prop on screen. An Enable event stores the world point and scale
 * factor and places the icon at once; OnLateUpdate then eases it towards the target that Target
 * works out anew each frame. A Disable event clears the point, which also stops the following.
 */
#include "world/player/InteractionIconUI.h"

#include "core/events/RegisterEvent.h"
#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "world/player/PlayerData.h"

using Korvane::Tools::Events::RegisterEvent;

void InteractionIconUI::Reflect(engine::TypeBuilder<InteractionIconUI>& r) {
    r.Field("iconImage", &InteractionIconUI::iconImage)
        .Field("moveSpeed", &InteractionIconUI::moveSpeed)
        .Field("scaleSpeed", &InteractionIconUI::scaleSpeed);
}

void InteractionIconUI::OnEnable() {
    RegisterEvent::KvEventStartListening<InteractionIconEvent>(this);
}

void InteractionIconUI::OnDisable() {
    RegisterEvent::KvEventStopListening<InteractionIconEvent>(this);
}

void InteractionIconUI::OnStart() {
    _mainCamera = PlayerData::PlayerCamera();
}

bool InteractionIconUI::Target(engine::Vector3& position, engine::Vector3& scale) const {
    // Before OnStart finds the camera, or with no prop shown, there is no target and the outputs
    // are left untouched.
    if (!_mainCamera || !_iconPoint) return false;
    position = _mainCamera->WorldToScreenPoint(_iconPoint->position());
    // The icon shrinks with depth: at a scale factor of 1, a depth of 0.5 gives scale 1 and a
    // depth of 1.5 gives 0.5. The added 0.5 limits the growth close to the camera.
    scale = engine::Vector3::one() * (_scaleFactor / (position.z + 0.5f));
    return true;
}

void InteractionIconUI::OnKvEvent(InteractionIconEvent kvEventData) {
    if (!iconImage) return;
    switch (kvEventData.Event) {
        case InteractionIconEvents::Enable: {
            iconImage->sprite = kvEventData.Icon;
            // Has to follow the sprite change, as the size is taken from the current sprite.
            iconImage->SetNativeSize();
            _iconPoint = kvEventData.IconPoint;
            _scaleFactor = kvEventData.ScaleFactor;
            engine::Vector3 position, scale;
            // Jumping straight to the target keeps the icon from gliding in from the last prop's
            // place.
            if (Target(position, scale)) {
                iconImage->transform()->SetPosition(position);
                iconImage->transform()->SetLocalScale(scale);
            }
            iconImage->gameObject()->SetActive(true);
            break;
        }
        case InteractionIconEvents::Disable:
            _iconPoint = nullptr;
            _scaleFactor = 1.0f;
            iconImage->gameObject()->SetActive(false);
            iconImage->sprite = nullptr;
            break;
    }
}

void InteractionIconUI::OnLateUpdate() {
    engine::Vector3 position, scale;
    if (!iconImage || !Target(position, scale)) return;
    engine::Transform* icon = iconImage->transform();
    const float dt = engine::Time::smoothDeltaTime();
    // The share of the remaining way covered this frame: a speed product of 10 and a step of 0.02
    // s give 0.2. The clamp stops a long frame from carrying the icon past its target.
    const float move = engine::Mathf::Clamp01(moveSpeed * SpeedMultiplier * dt);
    const float grow = engine::Mathf::Clamp01(scaleSpeed * SpeedMultiplier * dt);
    icon->SetPosition(icon->position() + (position - icon->position()) * move);
    icon->SetLocalScale(icon->localScale() + (scale - icon->localScale()) * grow);
}

HC_REGISTER_TYPE(InteractionIconUI, engine::Behaviour)
