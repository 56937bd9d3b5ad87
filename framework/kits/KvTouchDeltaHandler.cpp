/*
 * Sends the pointer's step for each frame while pressed, with a zero vector at both press and
 * release.
 */
#include "framework/kits/KvTouchDeltaHandler.h"

#include "engine/input/Input.h"

void KvTouchDeltaHandler::Reflect(engine::TypeBuilder<KvTouchDeltaHandler>&) {}

void KvTouchDeltaHandler::OnPointerDown(engine::PointerEventData& eventData) {
    startPosition = eventData.position;
    TouchDeltaEvent.Invoke(engine::Vector2{0, 0});
    _canWork = true;
}

void KvTouchDeltaHandler::OnPointerUp(engine::PointerEventData&) {
    _canWork = false;
    TouchDeltaEvent.Invoke(engine::Vector2{0, 0});
}

void KvTouchDeltaHandler::OnUpdate() {
    if (!_canWork) return;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    const engine::Vector2 position{pointer.x, pointer.y};
    TouchDeltaEvent.Invoke(position - startPosition);
    // Moving the start along makes each value a step, not a total: a press at x = 10, then 14 and
    // 15, publishes 4 and 1.
    startPosition = position;
}

HC_REGISTER_TYPE(KvTouchDeltaHandler, engine::Behaviour)
