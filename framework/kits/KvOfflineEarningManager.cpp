/*
 * Pays points for the time the player was away. Pausing or quitting stores the local time as text;
 * creation reads it back, turns the absence into hours and earnings, and opens the panel. The sum
 * then waits in _offlineEarning until the claim button's event hands it to KvGameManager. Writing
 * and reading both use local time, so the two can be subtracted.
 */
#include "framework/kits/KvOfflineEarningManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "core/constants/KvConstants.h"
#include "core/events/RegisterEvent.h"
#include "engine/prefs/Prefs.h"
#include "framework/flow/KvGameManager.h"
#include "framework/kits/KvLocalClock.h"

using Korvane::Tools::Events::RegisterEvent;
using Keys = KvConstants::KvData::KvPrefs;

void OfflineEarningPanel::Reflect(engine::TypeBuilder<OfflineEarningPanel>& r) {
    r.Field("earningText", &OfflineEarningPanel::earningText);
}

void OfflineEarningPanel::SetEarningText(float earnings) {
    // Rounded by the same function as the claim, so the amount shown matches the points added.
    if (earningText) earningText->SetText(KvOfflineEarningManager::RoundEarnings(earnings), true);
}

void KvOfflineEarningManager::Reflect(engine::TypeBuilder<KvOfflineEarningManager>& r) {
    r.Field("baseEarningRate", &KvOfflineEarningManager::baseEarningRate)
        .Field("maxEarnings", &KvOfflineEarningManager::maxEarnings)
        .Field("offlineEarningPanel", &KvOfflineEarningManager::offlineEarningPanel)
        .Field("testing", &KvOfflineEarningManager::testing)
        .Field("hoursPassed", &KvOfflineEarningManager::hoursPassed);
}

int KvOfflineEarningManager::RoundEarnings(float earnings) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(earnings));
}

// Every copy computes, also one that then gives way to the live instance.
void KvOfflineEarningManager::OnCreate() {
    KvPersistentSingleton::OnCreate();
    // Must come before the calculation, which reads testingTime. With hoursPassed at 2 the start
    // lies 7200 seconds before now.
    if (testing) {
        testingTime =
            KvLocalClock::LocalNowSeconds() - static_cast<int64_t>(std::llround(hoursPassed * 3600.0));
    }
    CalculateOfflineEarnings();
}

void KvOfflineEarningManager::OnEnable() {
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
}

void KvOfflineEarningManager::OnDisable() {
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
    KvPersistentSingleton::OnDisable();
}

void KvOfflineEarningManager::OnPause(bool paused) {
    // Only entering a pause stores the time; resuming neither stores nor pays.
    if (paused) SetLastActiveTime();
}

void KvOfflineEarningManager::OnQuit() {
    SetLastActiveTime();
}

void KvOfflineEarningManager::SetLastActiveTime() {
    engine::Prefs::SetString(Keys::LastActiveTime,
                             KvLocalClock::FormatInvariant(KvLocalClock::LocalNowSeconds()));
}

float KvOfflineEarningManager::CalculateEarnings(float offlineDuration) const {
    // The cap applies to the sum, not the hours: at a rate of 10 and a maximum of 50, 8 hours make
    // 80 and pay 50.
    return std::min(offlineDuration * baseEarningRate, maxEarnings);
}

// A clock set back gives a negative absence, which pays nothing; a stored text that is not a date in
// the stored form counts as no stored time.
void KvOfflineEarningManager::CalculateOfflineEarnings() {
    const std::string stored = engine::Prefs::GetString(Keys::LastActiveTime, "");
    int64_t since = testingTime;
    // In testing mode the stored text is ignored, so a missing or malformed one does not stop the
    // calculation.
    if (!testing) {
        const std::optional<int64_t> parsed =
            stored.empty() ? std::nullopt : KvLocalClock::ParseInvariant(stored);
        if (!parsed) {
            engine::Log::Info("No stored last active time found.");
            return;
        }
        since = *parsed;
    }
    // Whole seconds on both sides: the stored time has no fraction either.
    const auto hours =
        static_cast<float>(static_cast<double>(KvLocalClock::LocalNowSeconds() - since) / 3600.0);
    // An absence under one hour pays nothing: 3599 seconds return here, 3600 go on.
    if (!(hours >= 1.0f)) return;
    char digits[32];
    // to_chars writes the shortest digits that read back as the same float, with a point in any
    // locale. It adds no terminating zero, so the string's end comes from written.ptr.
    const auto written = std::to_chars(digits, digits + sizeof(digits), hours);
    Log("Offline Duration: " + std::string(digits, written.ptr) + " hours");
    // Stored before the panel check, so the claim can still pay when no panel is assigned.
    _offlineEarning = CalculateEarnings(hours);
    if (!offlineEarningPanel) return;
    offlineEarningPanel->SetEarningText(_offlineEarning);
    offlineEarningPanel->EnablePanel();
}

void KvOfflineEarningManager::OnKvEvent(KvUIButtonEvent e) {
    // Other buttons send the same event type; the cast yields null for them, and for an empty
    // pointer, so only the claim button passes.
    if (!dynamic_cast<KvOfflineEarningClaimButton*>(e.ButtonType.get())) return;
    if (offlineEarningPanel) offlineEarningPanel->DisablePanel();
    KvGameManager::AddPoints(RoundEarnings(_offlineEarning));
    // Cleared after paying, so a second press adds 0 points.
    _offlineEarning = 0.0f;
}

HC_REGISTER_TYPE(OfflineEarningPanel, KvUIPanel)
HC_REGISTER_TYPE(KvOfflineEarningClaimButton, KvUIButton)
HC_REGISTER_TYPE(KvOfflineEarningManager, KvBehaviour)
