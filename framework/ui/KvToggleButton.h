/*
 * Implements a two-state switch on top of the button broadcast. A click on the toggle comes back
 * to it as an event, Toggle works out the opposite state, and SetState stores it before moving the
 * knob and swapping the backgrounds. The tween handle is kept so that a new slide or a disable can
 * stop the one in progress.
 */
#pragma once

#include <array>
#include <cstdint>

#include "core/events/IKvEventListener.h"
#include "core/events/RegisterEvent.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Codec.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/KvUIButton.h"

// On is 0, the reverse of a bool, so convert through SetState(bool, bool) and not with a cast.
enum class KvToggleButtonState : int32_t { On = 0, Off = 1 };

template <>
struct engine::EnumNames<KvToggleButtonState> {
    // Listed in the order of the enum's values, On before Off.
    static constexpr std::array names{"On", "Off"};
};

// An on/off switch whose knob slides between two positions; it flips on its own click. T is the
// concrete toggle class. Subclasses show their stored switch on enable and report each flip.
template <class T>
class KvToggleButton : public KvUIButton, public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    // The toggle's editor fields, for the concrete class's Reflect.
    template <class R>
    static void ReflectToggle(R& r) {
        // R is a template parameter because the builder belongs to the concrete toggle class, not
        // to this base.
        r.Field("knobRt", &KvToggleButton::knobRt)
            .Field("offLocalPosition", &KvToggleButton::offLocalPosition)
            .Field("onLocalPosition", &KvToggleButton::onLocalPosition)
            .Field("imageSwitch", &KvToggleButton::imageSwitch)
            .Field("onBg", &KvToggleButton::onBg)
            .Field("offBg", &KvToggleButton::offBg)
            .Field("speed", &KvToggleButton::speed);
    }

    void OnEnable() override {
        Korvane::Tools::Events::RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
        KvUIButton::OnEnable();
    }

    void OnDisable() override {
        Korvane::Tools::Events::RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
        KvUIButton::OnDisable();
        // Stops a slide in progress, so it does not go on moving the knob of a disabled toggle.
        _knobtween.Kill();
    }

    // The knob always moves animated here, whatever `immediate` says.
    virtual void Toggle(bool /*immediate*/) {
        // Flips whatever state is stored, so two calls in a row end where they began.
        SetState(
            _toggleState == KvToggleButtonState::Off ? KvToggleButtonState::On : KvToggleButtonState::Off,
            false);
    }

    void OnKvEvent(KvUIButtonEvent kvEventData) override {
        // Clicks of all buttons arrive here; without this test any button would flip the toggle.
        if (kvEventData.ButtonType.get() == this) Toggle(false);
    }

    KvToggleButtonState ToggleState() const { return _toggleState; }

    engine::Ref<engine::RectTransform> knobRt;
    engine::Vector2 offLocalPosition{-10, 0};
    engine::Vector2 onLocalPosition{10, 0};
    bool imageSwitch = true;
    engine::Ref<engine::Image> onBg;
    engine::Ref<engine::Image> offBg;
    float speed = 1.0f;

protected:
    KvToggleButton() = default;

    virtual void UpdateBg() {
        // With imageSwitch off, both backgrounds stay as they were authored.
        if (!imageSwitch) return;
        const bool on = _toggleState == KvToggleButtonState::On;
        // The two images get opposite states, and either may be left unset.
        if (onBg) onBg->gameObject()->SetActive(on);
        if (offBg) offBg->gameObject()->SetActive(!on);
    }

    virtual void SetState(KvToggleButtonState state, bool immediate) {
        // Stored first, because UpdateKnob and UpdateBg both read _toggleState.
        _toggleState = state;
        UpdateKnob(immediate);
        UpdateBg();
    }

    virtual void SetState(bool isOn, bool immediate) {
        // Passes through the enum overload, so an override of that one sees both kinds of call.
        SetState(isOn ? KvToggleButtonState::On : KvToggleButtonState::Off, immediate);
    }

    // Animated moves run at a constant speed of `speed` × 1000 units per second.
    virtual void UpdateKnob(bool immediate) {
        // A toggle without a knob still changes its state and backgrounds.
        if (!knobRt) return;
        const engine::Vector2 target =
            _toggleState == KvToggleButtonState::On ? onLocalPosition : offLocalPosition;
        if (immediate) {
            knobRt->SetAnchoredPosition(target);
            return;
        }
        // Ends the earlier slide first, otherwise two tweens would pull the knob towards different
        // ends after a quick second click.
        _knobtween.Kill();
        // The callbacks hold their own reference and test it on each use, so a knob destroyed
        // during the slide is skipped.
        engine::Ref<engine::RectTransform> knob = knobRt;
        // At the default positions the knob travels 20 units, from -10 to 10; with speed 1 that is
        // 1000 units per second, or 0.02 seconds, and with speed 0.5 it takes 0.04.
        _knobtween = engine::Tween::To<engine::Vector3>(
                         this, [knob] { return knob ? knob->localPosition() : engine::Vector3{}; },
                         [knob](engine::Vector3 p) {
                             if (knob) knob->SetLocalPosition(p);
                         },
                         engine::Vector3{target.x, target.y, 0.0f}, speed * kKnobSpeed)
                         .SetSpeedBased()
                         .SetEase(engine::Ease::Linear);
    }

    engine::TweenHandle _knobtween;

private:
    static constexpr float kKnobSpeed = 1000.0f;
    // Counts as On until the first SetState, so a flip before that gives Off.
    KvToggleButtonState _toggleState = KvToggleButtonState::On;
};
