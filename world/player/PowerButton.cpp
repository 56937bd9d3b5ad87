#include "world/player/PowerButton.h"

#include "core/utilities/KvUtilities.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ads/Ads.h"

void PowerButton::Reflect(engine::TypeBuilder<PowerButton>& r) {
    r.Field("freeAmount", &PowerButton::freeAmount)
        .Field("amountText", &PowerButton::amountText)
        .Field("countObject", &PowerButton::countObject)
        .Field("adObject", &PowerButton::adObject)
        .Field("hasDuration", &PowerButton::hasDuration)
        .Field("fillerImage", &PowerButton::fillerImage)
        .Field("duration", &PowerButton::duration)
        .Field("fillEase", &PowerButton::fillEase);
}

// Added before the base wires its click, so the count is taken before the click record goes out.
void PowerButton::OnEnable() {
    AddListener(this, &PowerButton::OnClicked);
    KvUIButton::OnEnable();
    UpdateBadge();
}

// A power cut short by the button going away still ends: the button comes back usable and the
// speed boost does not stay on for the rest of the visit.
void PowerButton::OnDisable() {
    RemoveListener(this, &PowerButton::OnClicked);
    KvUIButton::OnDisable();
    if (_tween.IsActive()) _tween.Kill(true);
}

int PowerButton::ClickCount() const {
    return engine::Prefs::GetInt(PrefKey(), 0);
}

void PowerButton::SetClickCount(int count) {
    engine::Prefs::SetInt(PrefKey(), count);
}

void PowerButton::OnClicked() {
    if (freeAmount >= ClickCount()) {
        SetClickCount(ClickCount() + 1);
        UpdateBadge();
    }
    if (freeAmount >= ClickCount()) {
        StartDuration();
        OnGivePower();
    } else {
        OfferVideo();
    }
}

void PowerButton::UpdateBadge() {
    if (!countObject || !adObject) return;
    const int left = freeAmount - ClickCount();
    countObject->SetActive(left > 0);
    adObject->SetActive(left <= 0);
    if (amountText) amountText->SetText(std::to_string(left));
}

void PowerButton::StartDuration() {
    if (!hasDuration || !fillerImage) return;
    if (button) button->SetInteractable(false);
    _tween.Kill();
    engine::Ref<engine::Image> fill = fillerImage;
    fill->SetFillAmount(0.0f);
    engine::Ref<PowerButton> self(this);
    _tween = engine::Tween::To<float>(
                 this, [fill] { return fill ? fill->fillAmount() : 1.0f; },
                 [fill](float v) {
                     if (fill) fill->SetFillAmount(v);
                 },
                 1.0f, duration)
                 .SetTarget(fill.get())
                 .SetEase(fillEase)
                 .OnComplete([self] {
                     if (self) self->OnDurationComplete();
                 });
}

void PowerButton::OnDurationComplete() {
    if (button) button->SetInteractable(true);
}

// The reward only refills the free uses; the next press gives the power. The video can end after the
// scene that asked for it has gone.
void PowerButton::OfferVideo() {
    if (!Ads::ins) return;
    engine::Ref<PowerButton> self(this);
    Ads::ins->ShowRVideo(
        [self] {
            if (self) self->Refill();
        },
        [] { KvUtilities::ShowToast("Ad not loaded", KvUtilities::ToastLength::LENGTH_SHORT); });
}

void PowerButton::Refill() {
    SetClickCount(0);
    UpdateBadge();
}

HC_REGISTER_TYPE(PowerButton, KvUIButton)
