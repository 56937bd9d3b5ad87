/*
 * Holds the settings and state of a scale animation that can start by itself on enable or be
 * called with a completion callback.
 */
#pragma once

#include <functional>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Ease.h"

// Pops a panel in from zero to its authored scale, and out to zero.
class KvDoScale : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<KvDoScale>& r);

    void OnEnable() override;

    void ScaleIn(std::function<void()> onComplete = nullptr);
    void ScaleOut(std::function<void()> onComplete = nullptr);

    engine::Ease easeIn = engine::Ease::Linear;
    engine::Ease easeOut = engine::Ease::Linear;
    float scaleInDuration = 0.25f;
    float scaleOutDuration = 0.25f;
    bool runOnEnable = true;

private:
    // Until the first enable has stored the real scale, ScaleIn grows to this unit size.
    engine::Vector3 _defaultScale{1, 1, 1};
    // Stays true after the first enable, which keeps a half-finished scale from being stored as
    // the target.
    bool _initialized = false;
};
