#pragma once

#include "core/events/IKvEventListener.h"
#include "framework/flow/KvPointsEvent.h"
#include "framework/ui/KvUITextBase.h"

// Shows the stored points in the number shorthand, and each new total.
class KvPoints : public KvUITextBase, public Korvane::Tools::Events::IKvEventListener<KvPointsEvent> {
public:
    static void Reflect(engine::TypeBuilder<KvPoints>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnKvEvent(KvPointsEvent kvEventData) override;

    // Authored but not consulted: the first frame always shows the points.
    bool updatePointsOnStart = false;
};

// Shows the points a completed level pays.
class KvPointsOnLevelCompletion : public KvUITextBase {
public:
    static void Reflect(engine::TypeBuilder<KvPointsOnLevelCompletion>& r);

    void OnStart() override;
    void UpdatePoints();

    bool updatePointsOnStart = false;
};
