/*
 * Raises hit text events and animates a floating text to its end. SetText fills the label, and
 * PlayEffect builds one sequence in which jump, growth and fade overlap. A single completion step
 * destroys the whole object, so each object serves one effect.
 */
#include "framework/kits/HitText.h"

#include "core/events/KvEventManager.h"
#include "engine/math/Random.h"
#include "engine/object/Objects.h"
#include "engine/tween/TransformTweens.h"

using Korvane::Tools::Events::KvEventManager;

namespace {
constexpr float kRise = 80.0f;
constexpr float kSideways = 100.0f;
constexpr float kJumpPower = 20.0f;
constexpr float kMaxGrowth = 1.2f;
}  // namespace

KvHitTextEvent KvHitTextEvent::_e;

void KvHitTextEvent::Trigger(std::string text, engine::Vector3 pos) {
    _e.Text = std::move(text);
    _e.Pos = pos;
    KvEventManager::TriggerEvent(_e);
}

void HitText::Reflect(engine::TypeBuilder<HitText>& r) {
    r.Field("text", &HitText::text).Field("duration", &HitText::duration);
    r.Method("PlayEffect", &HitText::PlayEffect);
}

void HitText::SetText(std::string txtToSet) {
    if (text) text->SetText(std::move(txtToSet));
}

// Rise and grow over `duration`, fade from half of it for duration / 2.5, then remove the object.
void HitText::PlayEffect() {
    engine::Transform& t = *transform();
    const engine::Vector3 from = t.position();
    // The sideways drift is random and the rise fixed: from (0, 0, 0) the end lies at y = 80 with
    // x between -100 and 100.
    const engine::Vector3 to{from.x + engine::Random::Range(-kSideways, kSideways), from.y + kRise, from.z};
    const float growth = engine::Random::Range(1.0f, kMaxGrowth);
    engine::TweenSequence sequence = engine::Tween::Sequence(this);
    sequence.Append(engine::Tween::DOJump(t, to, kJumpPower, 1, duration));
    sequence.Join(engine::Tween::DOScale(t, t.localScale() * growth, duration));
    if (text) {
        engine::Ref<engine::Text> label = text;
        // With the default duration of 0.5 s the fade starts at 0.25 s and lasts 0.2 s, so it is
        // over at 0.45 s, before the object goes.
        sequence.Insert(duration * 0.5f, engine::Tween::To<float>(
                                             this, [label] { return label ? label->color.a : 0.0f; },
                                             [label](float a) {
                                                 if (label) label->color.a = a;
                                             },
                                             0.0f, duration / 2.5f));
    }
    // The captured reference is tested at the end in case the object has been destroyed meanwhile.
    engine::Ref<engine::SceneObject> self(gameObject());
    sequence.OnComplete([self] {
        if (self) engine::Destroy(self.get());
    });
}

HC_REGISTER_TYPE(HitText, engine::Behaviour)
