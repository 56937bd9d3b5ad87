#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TweenHandle.h"
#include "framework/ui/KvUIButtonEvent.h"

namespace engine {
class CanvasGroup;
class SceneObject;
class Template;
}  // namespace engine

// A hand that points at the first hint button when the player has left it alone for a while.
class TaskHintHand : public engine::Behaviour, public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    static void Reflect(engine::TypeBuilder<TaskHintHand>& r);

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(KvUIButtonEvent kvEventData) override;

    bool handShown() const;

    float appearAfter = 20.0f;
    float disappearAfter = 5.0f;
    engine::Ref<engine::Template> hintHand;

private:
    void StartShowTimer();
    void ShowHand();
    void HideHand();

    engine::Ref<engine::CanvasGroup> _hintButtonCanvasGroup;
    engine::TweenHandle _tweenAppear;
    engine::TweenHandle _tweenDisappear;
    engine::Ref<engine::SceneObject> _hintHand;
};
