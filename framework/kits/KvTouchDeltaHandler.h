#pragma once

#include "core/observables/KvObservable.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/PointerEvents.h"

// Publishes the pointer's movement, frame by frame, from a press on this UI element to its release.
class KvTouchDeltaHandler : public engine::Behaviour,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler {
public:
    static void Reflect(engine::TypeBuilder<KvTouchDeltaHandler>& r);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnUpdate() override;

    static inline KvObservable<engine::Vector2> TouchDeltaEvent;
    // Shared by every handler; the play button also sets it.
    static inline bool _canWork = false;

    engine::Vector2 startPosition;
};
