#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "framework/kits/HitText.h"

// Launches a hit text over the screen point of each requested world position.
class KvHitTextLauncher : public engine::Behaviour,
                          public Korvane::Tools::Events::IKvEventListener<KvHitTextEvent> {
public:
    static void Reflect(engine::TypeBuilder<KvHitTextLauncher>& r);

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    // Before the first frame there is no camera yet and the request is dropped.
    void OnKvEvent(KvHitTextEvent kvEventData) override;

    engine::Ref<engine::Template> hitTextTemplate;
    engine::Ref<engine::Transform> parent;

private:
    engine::Ref<engine::Camera> _mainCamera;
};
