#pragma once

#include <memory>

#include "framework/analytics/KvAnalyticsData.h"

enum class KvAnalyticsEvents : int {
    LevelComplete = 0,
    LevelFailed = 1,
    LevelRestart = 2,
    LevelStart = 3,
    PowerUpUsed = 4,
    ShopEntered = 6,
    UIInteraction = 7,
    LogEvent = 8,
    EconomyEvent = 9,
    AdImpression = 10,
    AdClick = 11,
    DailyReward = 12,
    TutorialStep = 13,
    CustomEvent = 14
};

// What happened, for every analytics adapter. Payloads are shared, so each listener's copy sees the
// same objects; fields a raising function does not write keep the values of the previous raise.
struct KvAnalyticsEvent {
    KvAnalyticsEvents Event{};
    int LevelNumber = 0;
    KvAnalyticsData AdditionalData;
    std::shared_ptr<PowerUpAnalyticsDataBase> PowerUpAnalyticsData;
    std::shared_ptr<ShopEnteredAnalyticsDataBase> ShopEnteredAnalyticsData;
    std::shared_ptr<UIInteractionAnalyticsDataBase> UIInteractionAnalyticsData;
    std::shared_ptr<LogEventAnalyticsDataBase> LogEventAnalyticsData;
    std::shared_ptr<EconomyAnalyticsDataBase> EconomyAnalyticsData;
    std::shared_ptr<TutorialDataBase> TutorialData;
    std::shared_ptr<DailyRewardDataBase> DailyRewardData;
    std::shared_ptr<CustomEventDataBase> CustomEventData;

    static void LevelComplete(int levelNumber, KvAnalyticsData additionalData = {});
    static void LevelFailed(int levelNumber, KvAnalyticsData additionalData = {});
    static void LevelRestart(int levelNumber, KvAnalyticsData additionalData = {});
    static void LevelStart(int levelNumber, KvAnalyticsData additionalData = {});
    static void PowerUpUsed(std::shared_ptr<PowerUpAnalyticsDataBase> powerUpAnalyticsData);
    static void ShopEntered(std::shared_ptr<ShopEnteredAnalyticsDataBase> shopEnteredAnalyticsData);
    static void UIInteraction(std::shared_ptr<UIInteractionAnalyticsDataBase> uiInteractionAnalyticsData);
    static void LogEvent(std::shared_ptr<LogEventAnalyticsDataBase> logEventAnalyticsData);
    static void EconomyEvent(std::shared_ptr<EconomyAnalyticsDataBase> economyAnalyticsData);
    static void AdImpressionEvent(KvAnalyticsData additionalData);
    static void AdClickEvent(KvAnalyticsData additionalData);
    static void DailyRewardEvent(std::shared_ptr<DailyRewardDataBase> rewardsData);
    static void TutorialStepEvent(std::shared_ptr<TutorialDataBase> tutorialData);
    static void CustomEvent(std::shared_ptr<CustomEventDataBase> customEventData);

private:
    static void Level(KvAnalyticsEvents kind, int levelNumber, KvAnalyticsData additionalData);
    static void Raise(KvAnalyticsEvents kind);
    static KvAnalyticsEvent _e;
};
