#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/granny/GrannyRunAlertUIEvent.h"

namespace engine {
class AudioClip;
class SceneObject;
}  // namespace engine

// The HUD's "run" alert, shown with a warning sound while the granny chases the cat.
class GrannyRunAlertUI : public engine::Behaviour,
                         public Korvane::Tools::Events::IKvEventListener<GrannyRunAlertUIEvent> {
public:
    static void Reflect(engine::TypeBuilder<GrannyRunAlertUI>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(GrannyRunAlertUIEvent kvEventData) override;

    engine::Ref<engine::SceneObject> runObject;
    engine::Ref<engine::AudioClip> sound;
};
