#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Collider;
}

class MouseChaseRat;

// A mouse's contact sensor (its trigger collider): armed a second after the mouse comes out, the
// cat touching it is a catch.
class MouseChaseRatDetector : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<MouseChaseRatDetector>& r);

    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void Activate(MouseChaseRat* rat);
    void DeActivate();

    bool isActive() const { return _isActive; }
    bool isDetecting() const { return _isDetecting; }

    float activeDelay = 1.0f;

private:
    engine::Ref<MouseChaseRat> _rat;
    bool _isActive = false;
    engine::TweenHandle _activeDelayTween;
    bool _isDetecting = false;
};
