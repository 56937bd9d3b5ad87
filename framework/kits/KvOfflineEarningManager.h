#pragma once

#include <cstdint>

#include "core/base/KvPersistentSingleton.h"
#include "core/events/IKvEventListener.h"
#include "engine/object/Ref.h"
#include "framework/ui/KvCostText.h"
#include "framework/ui/KvUIButton.h"
#include "framework/ui/KvUIButtonEvent.h"
#include "framework/ui/KvUIPanel.h"

// Shows the points earned while away.
class OfflineEarningPanel : public KvUIPanel {
public:
    static void Reflect(engine::TypeBuilder<OfflineEarningPanel>& r);

    void SetEarningText(float earnings);

    engine::Ref<KvCostText> earningText;
};

// Recognised by the offline-earnings manager.
class KvOfflineEarningClaimButton : public KvUIButton {};

// Pays points for the hours the app was away: the time is stored at every pause and quit, and the
// next start offers the earnings from one hour on.
class KvOfflineEarningManager : public KvPersistentSingleton<KvOfflineEarningManager>,
                                public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    static void Reflect(engine::TypeBuilder<KvOfflineEarningManager>& r);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnKvEvent(KvUIButtonEvent kvEventData) override;

    float CalculateEarnings(float offlineDuration) const;
    void CalculateOfflineEarnings();

    // Rounded to the nearest integer, halves to the even neighbour.
    static int RoundEarnings(float earnings);

    float baseEarningRate = 1.0f;
    float maxEarnings = 100.0f;

private:
    void SetLastActiveTime();

    float _offlineEarning = 0.0f;
    engine::Ref<OfflineEarningPanel> offlineEarningPanel;
    bool testing = false;
    float hoursPassed = 0.0f;
    // Local date and time, in seconds.
    int64_t testingTime = 0;
};
