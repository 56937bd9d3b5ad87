#include "framework/analytics/KvAnalyticsEvent.h"

#include <utility>

#include "core/events/KvEventManager.h"

KvAnalyticsEvent KvAnalyticsEvent::_e;

void KvAnalyticsEvent::Raise(KvAnalyticsEvents kind) {
    _e.Event = kind;
    Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
}

void KvAnalyticsEvent::Level(KvAnalyticsEvents kind, int levelNumber, KvAnalyticsData additionalData) {
    _e.LevelNumber = levelNumber;
    _e.AdditionalData = std::move(additionalData);
    Raise(kind);
}

void KvAnalyticsEvent::LevelComplete(int levelNumber, KvAnalyticsData additionalData) {
    Level(KvAnalyticsEvents::LevelComplete, levelNumber, std::move(additionalData));
}

void KvAnalyticsEvent::LevelFailed(int levelNumber, KvAnalyticsData additionalData) {
    Level(KvAnalyticsEvents::LevelFailed, levelNumber, std::move(additionalData));
}

void KvAnalyticsEvent::LevelRestart(int levelNumber, KvAnalyticsData additionalData) {
    Level(KvAnalyticsEvents::LevelRestart, levelNumber, std::move(additionalData));
}

void KvAnalyticsEvent::LevelStart(int levelNumber, KvAnalyticsData additionalData) {
    Level(KvAnalyticsEvents::LevelStart, levelNumber, std::move(additionalData));
}

void KvAnalyticsEvent::PowerUpUsed(std::shared_ptr<PowerUpAnalyticsDataBase> data) {
    _e.PowerUpAnalyticsData = std::move(data);
    Raise(KvAnalyticsEvents::PowerUpUsed);
}

void KvAnalyticsEvent::ShopEntered(std::shared_ptr<ShopEnteredAnalyticsDataBase> data) {
    _e.ShopEnteredAnalyticsData = std::move(data);
    Raise(KvAnalyticsEvents::ShopEntered);
}

void KvAnalyticsEvent::UIInteraction(std::shared_ptr<UIInteractionAnalyticsDataBase> data) {
    _e.UIInteractionAnalyticsData = std::move(data);
    Raise(KvAnalyticsEvents::UIInteraction);
}

void KvAnalyticsEvent::LogEvent(std::shared_ptr<LogEventAnalyticsDataBase> data) {
    _e.LogEventAnalyticsData = std::move(data);
    Raise(KvAnalyticsEvents::LogEvent);
}

void KvAnalyticsEvent::EconomyEvent(std::shared_ptr<EconomyAnalyticsDataBase> data) {
    _e.EconomyAnalyticsData = std::move(data);
    Raise(KvAnalyticsEvents::EconomyEvent);
}

void KvAnalyticsEvent::AdImpressionEvent(KvAnalyticsData additionalData) {
    _e.AdditionalData = std::move(additionalData);
    Raise(KvAnalyticsEvents::AdImpression);
}

void KvAnalyticsEvent::AdClickEvent(KvAnalyticsData additionalData) {
    _e.AdditionalData = std::move(additionalData);
    Raise(KvAnalyticsEvents::AdClick);
}

void KvAnalyticsEvent::DailyRewardEvent(std::shared_ptr<DailyRewardDataBase> rewardsData) {
    _e.DailyRewardData = std::move(rewardsData);
    Raise(KvAnalyticsEvents::DailyReward);
}

void KvAnalyticsEvent::TutorialStepEvent(std::shared_ptr<TutorialDataBase> tutorialData) {
    _e.TutorialData = std::move(tutorialData);
    Raise(KvAnalyticsEvents::TutorialStep);
}

void KvAnalyticsEvent::CustomEvent(std::shared_ptr<CustomEventDataBase> customEventData) {
    _e.CustomEventData = std::move(customEventData);
    Raise(KvAnalyticsEvents::CustomEvent);
}
