/*
 * Stores the haptics switch in the preferences and announces changes to it. A SetHapticsOnStatus
 * event received while enabled is written first and then answered with an OnStateChange event that
 * carries the value read back.
 */
#include "framework/audio/KvHapticsManager.h"

#include "core/constants/KvConstants.h"
#include "core/events/RegisterEvent.h"
#include "engine/prefs/Prefs.h"
#include "engine/sdk/SdkModule.h"

using engine::Prefs;
using Korvane::Tools::Events::RegisterEvent;

void KvHapticsManager::Reflect(engine::TypeBuilder<KvHapticsManager>&) {}

bool KvHapticsManager::HapticsOn() {
    // The default of 1 means haptics are on until a value has been stored.
    return Prefs::GetInt(KvConstants::KvData::KvPrefs::HapticsOn, 1) == 1;
}

void KvHapticsManager::SetHapticsOn(int value) {
    Prefs::SetInt(KvConstants::KvData::KvPrefs::HapticsOn, value);
}

void KvHapticsManager::OnEnable() {
    RegisterEvent::KvEventStartListening<KvHapticEvent>(this);
}

void KvHapticsManager::OnDisable() {
    RegisterEvent::KvEventStopListening<KvHapticEvent>(this);
    KvPersistentSingleton<KvHapticsManager>::OnDisable();
}

void KvHapticsManager::OnKvEvent(KvHapticEvent kvEventData) {
    // The check on the kind matters because the handler raises OnStateChange on this same event
    // type, and that notice must not start another store.
    if (kvEventData.Event == KvHapticEvents::SetHapticsOnStatus) SetHapticsOnStatus(kvEventData.IsOn);
}

void KvHapticsManager::SetHapticsOnStatus(bool status) {
    SetHapticsOn(status ? 1 : 0);
    KvHapticEvent::OnStateChange(HapticsOn());
}

void KvHapticsManager::PlayHaptics(KvHapticsPresetType preset) {
    if (!HapticsOn()) return;
    engine::sdk::HapticsPlayer& haptics = engine::SdkModule::Get().Haptics();
    haptics.Initialize();
    // The enum value goes through as its number, so HeavyImpact arrives as 6 and None as -1.
    haptics.PlayPreset(static_cast<int>(preset));
}

HC_REGISTER_TYPE(KvHapticsManager, KvBehaviour)
