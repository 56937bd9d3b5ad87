#pragma once

#include <string>

#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "framework/ui/KvUIButton.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// A HUD button that gives the cat a timed power: a few free uses, counted in the preference store so
// they survive restarts, then a rewarded video that refills them. While a power with a duration runs,
// the button is spent and its fill runs from empty to full.
class PowerButton : public KvUIButton {
public:
    static void Reflect(engine::TypeBuilder<PowerButton>& r);

    void OnEnable() override;
    void OnDisable() override;

    // The stored key of the free uses consumed since the last refill.
    virtual std::string PrefKey() const = 0;
    int ClickCount() const;
    bool PowerRunning() const { return _tween.IsActive(); }

    int freeAmount = 2;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::SceneObject> countObject;
    engine::Ref<engine::SceneObject> adObject;
    bool hasDuration = false;
    engine::Ref<engine::Image> fillerImage;
    float duration = 5.0f;
    engine::Ease fillEase = engine::Ease::Linear;

protected:
    PowerButton() = default;
    virtual void OnDurationComplete();
    virtual void OnGivePower() = 0;

private:
    void OnClicked();
    void SetClickCount(int count);
    void UpdateBadge();
    void StartDuration();
    void OfferVideo();
    void Refill();

    engine::TweenHandle _tween;
};
