#pragma once

#include "core/events/IKvEventListener.h"
#include "framework/kits/ColliderHandlerEvent.h"
#include "framework/kits/KvColliderHandlerBase.h"

// Obeys the collider records addressed to its own object while enabled.
class KvColliderHandler : public KvColliderHandlerBase,
                          public Korvane::Tools::Events::IKvEventListener<ColliderHandlerEvent> {
public:
    static void Reflect(engine::TypeBuilder<KvColliderHandler>& r);

    void OnEnable() override;
    void OnDisable() override;
    // A kind outside ColliderHandlerEventType throws std::out_of_range to the raiser.
    void OnKvEvent(ColliderHandlerEvent kvEventData) override;

    // Editor drawing only.
    bool drawGizmos = false;
};
