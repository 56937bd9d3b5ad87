#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/math/Vector3.h"
#include "engine/object/Transform.h"
#include "engine/tween/TweenHandle.h"
#include "services/economy/BaseCurrencyUiHandler.h"

// The fish counter makes each change visible: a toast with the difference at once, then, after a
// delay, a count to the new balance while the fish icon punches. Enabling shows the balance at once
// and drops a count still running from before.
class FishCurrency : public BaseCurrencyUiHandler {
public:
    static void Reflect(engine::TypeBuilder<FishCurrency>& r);

    void OnEnable() override;
    void OnDisable() override;

    void SetupCurrency(int value) override;
    void Instant(int value);
    void SetToast(int value);
    void SetTween(int value);
    void StartPunchLoop();
    void StopPunchLoop();

    engine::Ref<engine::Animator> toastAnimator;
    engine::Ref<engine::Text> addedAmountText;
    std::string toastAnimationName = "Show";
    float updateDelay = 0.5f;
    float updateDuration = 0.5f;
    engine::Ref<engine::Transform> fishIcon;
    engine::Vector3 fishPunchStrength{0.2f, 0.2f, 0.0f};
    float fishPunchDuration = 0.2f;
    int fishPunchVibrato = 5;
    float fishPunchElasticity = 0.5f;

private:
    void ShowLabel(int value);

    int _currentValue = 0;
    bool _instant = false;
    engine::TweenHandle _updateTween;
    engine::TweenHandle _fishIconTween;
};
