/*
 * Compares the current reachability with the last state it announced and raises a panel event when
 * they differ. The start, the timed poll and the retry button all end in the same check, so they
 * share one record of whether the panel is up.
 */
#include "framework/flow/KvNoInternetValidity.h"

#include "core/events/RegisterEvent.h"
#include "engine/platform/Platform.h"
#include "engine/time/Time.h"
#include "framework/flow/KvNoInternetPanelEvent.h"
#include "framework/ui/KvNetworkCheckRetryButton.h"

using Korvane::Tools::Events::RegisterEvent;

void KvNoInternetValidity::Reflect(engine::TypeBuilder<KvNoInternetValidity>& r) {
    r.Field("active", &KvNoInternetValidity::active)
        .Field("checkInterval", &KvNoInternetValidity::checkInterval);
}

void KvNoInternetValidity::OnEnable() {
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
}

void KvNoInternetValidity::OnDisable() {
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
    KvPersistentSingleton<KvNoInternetValidity>::OnDisable();
}

void KvNoInternetValidity::OnStart() {
    KvPersistentSingleton<KvNoInternetValidity>::OnStart();
    // A duplicate leaves here with _isInstance still false, so its OnUpdate never polls.
    if (Instance() != this) return;
    _isInstance = true;
    _lastCheckTime = engine::Time::time();
    // The first check does not wait for an interval and does not look at the active flag, which
    // holds back only the poll.
    CheckInternetConnection();
}

void KvNoInternetValidity::OnUpdate() {
    if (!_isInstance || !active) return;
    // The interval must be exceeded, not just reached: with a last check at 30 and an interval of
    // 15, time 45 still waits and the first frame after it checks.
    if (engine::Time::time() - _lastCheckTime <= checkInterval) return;
    _lastCheckTime = engine::Time::time();
    CheckInternetConnection();
}

void KvNoInternetValidity::OnKvEvent(KvUIButtonEvent kvEventData) {
    if (dynamic_cast<KvNetworkCheckRetryButton*>(kvEventData.ButtonType.get())) CheckInternetConnection();
}

// Raises only on a change of state, never twice in a row for the same one.
void KvNoInternetValidity::CheckInternetConnection() {
    const bool reachable =
        engine::Platform::internetReachability() != engine::NetworkReachability::NotReachable;
    if (reachable) {
        if (!_isPanelActive) return;
        // Recorded before the event goes out, so a check made from inside a listener already sees
        // the new state.
        _isPanelActive = false;
        KvNoInternetPanelEvent::DisablePanel();
    } else if (!_isPanelActive) {
        _isPanelActive = true;
        KvNoInternetPanelEvent::EnablePanel();
    }
}

HC_REGISTER_TYPE(KvNoInternetValidity, KvBehaviour)
