#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "framework/flow/KvFadePanelEvent.h"
#include "framework/ui/KvUIPanel.h"

// A full-screen image faded in and out on request. Its panelObject must not be its own object, or
// hiding the panel would stop it listening.
class KvFadePanel : public KvUIPanel, public Korvane::Tools::Events::IKvEventListener<KvFadePanelEvent> {
public:
    static void Reflect(engine::TypeBuilder<KvFadePanel>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(KvFadePanelEvent kvEventData) override;

    void FadeIn(bool fadeInImmediately);
    // Immediately: the panel stays shown, transparent. Animated: hidden once the fade ends.
    void FadeOut(bool fadeOutImmediately);

    engine::Ref<engine::Image> image;
    float fadeInTime = 0.5f;
    float fadeOutTime = 0.5f;

private:
    void SetAlpha(float alpha);
    void FadeTo(float alpha, float duration, bool hideAtEnd);

    engine::TweenHandle _fade;
};
