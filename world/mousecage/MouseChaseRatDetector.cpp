/*
 * Turns the cat's touch on a mouse into a catch event. Activate starts a delay, the end of the
 * delay sets _isDetecting, and from then on a trigger contact with the player raises RatDetected;
 * DeActivate cancels the delay and clears both flags.
 */
#include "world/mousecage/MouseChaseRatDetector.h"

#include "engine/object/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tween.h"
#include "world/mousecage/MouseChaseRat.h"
#include "world/mousecage/MouseChaseRatsEvent.h"
#include "world/player/PlayerMovement.h"

void MouseChaseRatDetector::Reflect(engine::TypeBuilder<MouseChaseRatDetector>& r) {
    r.Field("activeDelay", &MouseChaseRatDetector::activeDelay);
}

void MouseChaseRatDetector::OnDisable() { _activeDelayTween.Kill(); }

void MouseChaseRatDetector::Activate(MouseChaseRat* rat) {
    // A repeated call while active must not restart the delay, or the sensor would be armed later
    // than planned.
    if (_isActive) return;
    if (!_rat) _rat = rat;
    _activeDelayTween.Kill();
    _activeDelayTween = engine::Tween::DelayedCall(this, activeDelay, [this] { _isDetecting = true; });
    _isActive = true;
}

void MouseChaseRatDetector::DeActivate() {
    _activeDelayTween.Kill();
    _isActive = false;
    _isDetecting = false;
}

void MouseChaseRatDetector::OnTriggerEnter(engine::Collider& other) {
    if (!_isActive || !_isDetecting || !_rat) return;
    engine::RigidBody* body = other.attachedRigidbody();
    // The player is looked up on the rigid body's object, so a collider on one of its child
    // objects counts too.
    if (!body || !body->gameObject()->GetComponent<PlayerMovement>()) return;
    MouseChaseRatsEvent::RatDetected(_rat.get());
}

HC_REGISTER_TYPE(MouseChaseRatDetector, engine::Behaviour)
