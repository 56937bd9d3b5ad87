/*
 * Describes the analytics event and the static functions that raise it. Game code calls one of
 * these functions, and classes built on KvAnalyticsBase receive the result and switch on its kind.
 * One record type serves all kinds, so Event decides which of the other fields have meaning.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "framework/analytics/KvAnalyticsData.h"

// The values are explicit and skip 5, so they do not work as a gapless index: ShopEntered is the
// sixth entry but has the value 6.
enum class KvAnalyticsEvents : int32_t {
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
    CustomEvent = 14,
};

// What happened, for the analytics adapters. Each raising function writes its kind and its own fields.
struct KvAnalyticsEvent {
    // Value-initialised to 0, which is LevelComplete, so a record nobody has filled looks like a
    // completed level.
    KvAnalyticsEvents Event{};
    int LevelNumber = 0;
    // Shared by the level and ad events; the shop, economy and custom payloads carry maps of their
    // own.
    KvAnalyticsParameters AdditionalData;
    // Several fields below have the same name as a concrete record type. Inside this struct the
    // bare name means the field. The payloads are const because listeners share them.
    std::shared_ptr<const PowerUpAnalyticsDataBase> PowerUpAnalyticsData;
    std::shared_ptr<const ShopEnteredAnalyticsDataBase> ShopEnteredAnalyticsData;
    std::shared_ptr<const UIInteractionAnalyticsDataBase> UIInteractionAnalyticsData;
    std::shared_ptr<const LogEventAnalyticsDataBase> LogEventAnalyticsData;
    std::shared_ptr<const EconomyAnalyticsDataBase> EconomyAnalyticsData;
    std::shared_ptr<const TutorialDataBase> TutorialData;
    std::shared_ptr<const DailyRewardDataBase> DailyRewardData;
    std::shared_ptr<const CustomEventDataBase> CustomEventData;

    // Leaving out the map sends an empty one, not the one from the previous event.
    static void LevelComplete(int levelNumber, KvAnalyticsParameters additionalData = {});
    static void LevelFailed(int levelNumber, KvAnalyticsParameters additionalData = {});
    static void LevelRestart(int levelNumber, KvAnalyticsParameters additionalData = {});
    static void LevelStart(int levelNumber, KvAnalyticsParameters additionalData = {});
    static void PowerUpUsed(std::shared_ptr<const PowerUpAnalyticsDataBase> powerUpAnalyticsData);
    static void ShopEntered(std::shared_ptr<const ShopEnteredAnalyticsDataBase> shopEnteredAnalyticsData);
    static void UIInteraction(
        std::shared_ptr<const UIInteractionAnalyticsDataBase> uiInteractionAnalyticsData);
    static void LogEvent(std::shared_ptr<const LogEventAnalyticsDataBase> logEventAnalyticsData);
    static void EconomyEvent(std::shared_ptr<const EconomyAnalyticsDataBase> economyAnalyticsData);
    static void AdImpressionEvent(KvAnalyticsParameters additionalData);
    static void AdClickEvent(KvAnalyticsParameters additionalData);
    static void DailyRewardEvent(std::shared_ptr<const DailyRewardDataBase> rewardsData);
    static void TutorialStepEvent(std::shared_ptr<const TutorialDataBase> tutorialData);
    static void CustomEvent(std::shared_ptr<const CustomEventDataBase> customEventData);

private:
    // Common path of the four level events, which differ only in kind.
    static void Level(KvAnalyticsEvents kind, int levelNumber, KvAnalyticsParameters additionalData);
    static void Raise(KvAnalyticsEvents kind);
    // A static member may have the type of the class still being defined; its definition is in the
    // source file.
    static KvAnalyticsEvent _e;
};
