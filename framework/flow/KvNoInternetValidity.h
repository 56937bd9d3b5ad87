#pragma once

#include "core/base/KvPersistentSingleton.h"
#include "core/events/IKvEventListener.h"
#include "framework/ui/KvUIButtonEvent.h"

// Polls internet reachability in game time and tells the no-internet panel on every change.
class KvNoInternetValidity : public KvPersistentSingleton<KvNoInternetValidity>,
                             public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    static void Reflect(engine::TypeBuilder<KvNoInternetValidity>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;
    // A retry click checks at once, without moving the poll's clock.
    void OnKvEvent(KvUIButtonEvent kvEventData) override;

    bool active = true;
    float checkInterval = 15.0f;

private:
    void CheckInternetConnection();

    float _lastCheckTime = 0.0f;
    bool _isPanelActive = false;
    bool _isInstance = false;
};
