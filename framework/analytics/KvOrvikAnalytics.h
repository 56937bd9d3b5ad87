#pragma once

#include "framework/analytics/KvAnalyticsBase.h"

// The adapter of a publisher backend that is not part of this system: it accepts every record and
// sends nothing.
class KvOrvikAnalytics : public KvAnalyticsBase<KvOrvikAnalytics> {
public:
    bool IsReady() override { return false; }
    void GameStart(int, const KvAnalyticsData&) override {}
    void LevelStart(int, const KvAnalyticsData&) override {}
    void LevelComplete(int, const KvAnalyticsData&) override {}
    void LevelFailed(int, const KvAnalyticsData&) override {}
    void LevelRestart(int, const KvAnalyticsData&) override {}
    void Tutorial(const std::shared_ptr<TutorialDataBase>&) override {}
    void DailyReward(const std::shared_ptr<DailyRewardDataBase>&) override {}
    void CustomEvent(const std::shared_ptr<CustomEventDataBase>&) override {}
    void PowerUpUsed(const std::shared_ptr<PowerUpAnalyticsDataBase>&) override {}
    void EconomyEvent(const std::shared_ptr<EconomyAnalyticsDataBase>&) override {}
    void LogEvent(const std::shared_ptr<LogEventAnalyticsDataBase>&) override {}
    void UIInteraction(const std::shared_ptr<UIInteractionAnalyticsDataBase>&) override {}
    void ShopEntered(const std::shared_ptr<ShopEnteredAnalyticsDataBase>&) override {}
    void AdImpression(const KvAnalyticsData&) override {}
    void AdClick(const KvAnalyticsData&) override {}
};
