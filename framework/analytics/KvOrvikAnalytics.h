/*
 * Supplies the empty end of the analytics interface: reporting calls arrive here and return at
 * once, and the adapter holds no state.
 */
#pragma once

#include "framework/analytics/KvAnalyticsBase.h"

// The adapter of a publisher backend that is not part of this system: it accepts every record and
// sends nothing.
class KvOrvikAnalytics : public KvAnalyticsBase<KvOrvikAnalytics> {
public:
    // Constant, so code that waits for this adapter to become ready would wait for ever.
    bool IsReady() override { return false; }
    void GameStart(int, const KvAnalyticsParameters&) override {}
    void LevelStart(int, const KvAnalyticsParameters&) override {}
    void LevelComplete(int, const KvAnalyticsParameters&) override {}
    void LevelFailed(int, const KvAnalyticsParameters&) override {}
    void LevelRestart(int, const KvAnalyticsParameters&) override {}
    // The shared pointers are neither read nor stored here, so a null record has no effect and no
    // record is kept alive by this adapter.
    void Tutorial(const std::shared_ptr<const TutorialDataBase>&) override {}
    void DailyReward(const std::shared_ptr<const DailyRewardDataBase>&) override {}
    void CustomEvent(const std::shared_ptr<const CustomEventDataBase>&) override {}
    void PowerUpUsed(const std::shared_ptr<const PowerUpAnalyticsDataBase>&) override {}
    void EconomyEvent(const std::shared_ptr<const EconomyAnalyticsDataBase>&) override {}
    void LogEvent(const std::shared_ptr<const LogEventAnalyticsDataBase>&) override {}
    void UIInteraction(const std::shared_ptr<const UIInteractionAnalyticsDataBase>&) override {}
    void ShopEntered(const std::shared_ptr<const ShopEnteredAnalyticsDataBase>&) override {}
    void AdImpression(const KvAnalyticsParameters&) override {}
    void AdClick(const KvAnalyticsParameters&) override {}
};
