/*
 * Each balance change arrives from the fish notification list at SetupCurrency, which takes one of
 * two paths. The first call after enabling goes to Instant, which writes the label directly; later
 * calls show a toast with the difference and start a delayed count. _currentValue holds the
 * balance last accepted, not the number on screen, so the next difference is right even while a
 * count runs. The count and the icon's punch are separate tweens that are started and stopped
 * together.
 */
#include "services/economy/FishCurrency.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "services/economy/CurrencyEventManagers.h"
#include "services/economy/PlayerPrefManager.h"

void FishCurrency::Reflect(engine::TypeBuilder<FishCurrency>& r) {
    r.Field("toastAnimator", &FishCurrency::toastAnimator);
    r.Field("addedAmountText", &FishCurrency::addedAmountText);
    r.Field("toastAnimationName", &FishCurrency::toastAnimationName);
    r.Field("updateDelay", &FishCurrency::updateDelay);
    r.Field("updateDuration", &FishCurrency::updateDuration);
    r.Field("fishIcon", &FishCurrency::fishIcon);
    r.Field("fishPunchStrength", &FishCurrency::fishPunchStrength);
    r.Field("fishPunchDuration", &FishCurrency::fishPunchDuration);
    r.Field("fishPunchVibrato", &FishCurrency::fishPunchVibrato);
    r.Field("fishPunchElasticity", &FishCurrency::fishPunchElasticity);
}

// Running tweens are left alone: they finish on their own.
void FishCurrency::OnEnable() {
    FishCurrencyEventManager::OnFishCurrencyUpdate.Add({this, &FishCurrency::SetupCurrency});
    // The flag must be set before the call below, which uses it up; otherwise enabling would show
    // a toast and count up from the old value.
    _instant = true;
    SetupCurrency(PlayerPrefManager::CurrencyFish());
}

void FishCurrency::OnDisable() {
    // The same object and method pair as in OnEnable, so each disable takes back the one entry its
    // enable added.
    FishCurrencyEventManager::OnFishCurrencyUpdate.Remove({this, &FishCurrency::SetupCurrency});
}

// The qualified call goes past this class's own override. A plain SetupCurrency here would start a
// new toast and count for each number the count shows.
void FishCurrency::ShowLabel(int value) {
    BaseCurrencyUiHandler::SetupCurrency(value);
}

void FishCurrency::SetupCurrency(int value) {
    if (_instant) {
        _instant = false;
        Instant(value);
        return;
    }
    // The difference has to be taken before SetTween overwrites _currentValue. From 120 to 150 the
    // toast gets 30, from 150 to 100 it gets -50.
    SetToast(value - _currentValue);
    SetTween(value);
}

// A count left running while the counter was hidden would later write its stale target over this.
void FishCurrency::Instant(int value) {
    if (_updateTween.IsActive()) {
        _updateTween.Kill();
        // The punch loops without end and is normally stopped by the count's completion callback;
        // a killed count needs it stopped here.
        StopPunchLoop();
    }
    ShowLabel(value);
    _currentValue = value;
}

void FishCurrency::SetToast(int value) {
    // Only the plus sign is added by hand, since to_string already writes the minus: 30 gives
    // "+30", -50 gives "-50" and 0 gives "+0".
    if (addedAmountText) addedAmountText->SetText((value >= 0 ? "+" : "") + std::to_string(value));
    if (toastAnimator) toastAnimator->Play(toastAnimationName, -1, 0.0f);
}

void FishCurrency::SetTween(int value) {
    // Saved before _currentValue moves to the new balance, so that the count starts from the
    // previous one.
    const int start = _currentValue;
    _currentValue = value;
    // A count still running jumps to its own target first.
    if (_updateTween.IsActive()) _updateTween.Complete();
    // Started only after the earlier count is completed, because that count's completion callback
    // stops the punch and would end the new one.
    StartPunchLoop();
    _updateTween =
        engine::Tween::To<int>(
            this, [start] { return start; }, [this](int v) { ShowLabel(v); }, value, updateDuration)
            .SetDelay(updateDelay)
            .OnComplete([this, value] {
                StopPunchLoop();
                ShowLabel(value);
            });
}

void FishCurrency::StartPunchLoop() {
    if (!fishIcon) return;
    // The handle is about to be replaced, and without it an earlier endless loop could no longer
    // be stopped. The delay below equals the count's, so icon and number start together.
    _fishIconTween.Kill();
    _fishIconTween = engine::Tween::DOPunchScale(*fishIcon, fishPunchStrength, fishPunchDuration,
                                                 fishPunchVibrato, fishPunchElasticity)
                         .SetDelay(updateDelay)
                         .SetLoops(-1);
}

void FishCurrency::StopPunchLoop() {
    _fishIconTween.Kill();
    // A punch killed midway can leave the icon stretched, so its scale is put back to one.
    if (fishIcon) fishIcon->SetLocalScale(engine::Vector3::one());
}

HC_REGISTER_TYPE(FishCurrency, BaseCurrencyUiHandler)
