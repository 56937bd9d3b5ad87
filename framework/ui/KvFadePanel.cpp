/*
 * Fades an image's alpha on request, either from events heard between enable and disable or from
 * direct calls. FadeIn and FadeOut show the panel and set the start alpha, then jump to the end
 * value or leave the way there to FadeTo. One tween handle holds the current fade.
 */
#include "framework/ui/KvFadePanel.h"

#include "core/events/RegisterEvent.h"
#include "engine/tween/Tween.h"

using Korvane::Tools::Events::RegisterEvent;

void KvFadePanel::Reflect(engine::TypeBuilder<KvFadePanel>& r) {
    r.Field("image", &KvFadePanel::image)
        .Field("fadeInTime", &KvFadePanel::fadeInTime)
        .Field("fadeOutTime", &KvFadePanel::fadeOutTime);
}

void KvFadePanel::OnEnable() {
    RegisterEvent::KvEventStartListening<KvFadePanelEvent>(this);
}

void KvFadePanel::OnDisable() {
    RegisterEvent::KvEventStopListening<KvFadePanelEvent>(this);
}

void KvFadePanel::OnKvEvent(KvFadePanelEvent kvEventData) {
    switch (kvEventData.Event) {
        case KvFadePanelEvents::FadeIn:
            FadeIn(kvEventData.FadeImmediately);
            break;
        case KvFadePanelEvents::FadeOut:
            FadeOut(kvEventData.FadeImmediately);
            break;
    }
}

void KvFadePanel::FadeIn(bool fadeInImmediately) {
    EnablePanel();
    SetAlpha(0.0f);
    if (fadeInImmediately) {
        // Without this a fade still running would go on writing its own alpha over the final
        // value.
        _fade.Kill();
        SetAlpha(1.0f);
    } else {
        FadeTo(1.0f, fadeInTime, false);
    }
}

void KvFadePanel::FadeOut(bool fadeOutImmediately) {
    // An earlier animated fade-out may have hidden the panel, so it is shown again before it can
    // fade.
    EnablePanel();
    // Starts fully opaque, even if the panel was only half faded in.
    SetAlpha(1.0f);
    if (fadeOutImmediately) {
        _fade.Kill();
        SetAlpha(0.0f);
    } else {
        FadeTo(0.0f, fadeOutTime, true);
    }
}

// A new fade replaces one still running, so an old fade-out cannot hide a panel just faded in.
void KvFadePanel::FadeTo(float alpha, float duration, bool hideAtEnd) {
    _fade.Kill();
    // Without an image no tween is made, so the panel is not hidden at the end either.
    if (!image) return;
    // The lambdas hold their own reference, so a fade stays with the image it began on if the
    // field changes, and they test it on each call in case that image is gone.
    engine::Ref<engine::Image> target = image;
    _fade = engine::Tween::To<float>(
                this, [target] { return target ? target->color.a : 0.0f; },
                [target](float a) {
                    if (target) target->color.a = a;
                },
                alpha, duration)
                .SetTarget(target.get());
    if (hideAtEnd) _fade.OnComplete([this] { DisablePanel(); });
}

void KvFadePanel::SetAlpha(float alpha) {
    if (image) image->color.a = alpha;
}

HC_REGISTER_TYPE(KvFadePanel, KvUIPanel)
