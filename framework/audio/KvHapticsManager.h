#pragma once

#include "core/base/KvPersistentSingleton.h"
#include "core/events/IKvEventListener.h"
#include "framework/audio/KvHapticEvent.h"

// Keeps the stored haptics switch and plays the library's preset patterns while it is on.
class KvHapticsManager : public KvPersistentSingleton<KvHapticsManager>,
                         public Korvane::Tools::Events::IKvEventListener<KvHapticEvent> {
public:
    static void Reflect(engine::TypeBuilder<KvHapticsManager>& r);

    void OnEnable() override;
    void OnDisable() override;

    // Only the switch request is handled; play requests and state notices are ignored.
    void OnKvEvent(KvHapticEvent kvEventData) override;

    // On exactly when the stored value is 1.
    static bool HapticsOn();

protected:
    static void SetHapticsOn(int value);
    virtual void PlayHaptics(KvHapticsPresetType preset);

private:
    void SetHapticsOnStatus(bool status);
};
