/*
 * Raises analytics events by filling one static record and handing it to KvEventManager. Each
 * public function writes the fields of its kind and then calls Raise, which stamps the kind and
 * triggers the event. Fields of other kinds are not cleared, so a listener may trust only those
 * that go with the current Event.
 */
#include "framework/analytics/KvAnalyticsEvent.h"

#include "core/events/KvEventManager.h"

using Korvane::Tools::Events::KvEventManager;

// Every raise reuses this record, so raises should come from one thread. A payload stays alive
// here until the next event of its kind replaces it.
KvAnalyticsEvent KvAnalyticsEvent::_e;

void KvAnalyticsEvent::Raise(KvAnalyticsEvents kind) {
    // The kind is set after the payload fields and just before the trigger, so the record is
    // complete when it is handed over.
    _e.Event = kind;
    KvEventManager::TriggerEvent(_e);
}

void KvAnalyticsEvent::Level(KvAnalyticsEvents kind, int levelNumber, KvAnalyticsParameters additionalData) {
    _e.LevelNumber = levelNumber;
    // The map is replaced, not merged. After an ad impression with two parameters, LevelStart(3)
    // sends level 3 with an empty map.
    _e.AdditionalData = std::move(additionalData);
    Raise(kind);
}

void KvAnalyticsEvent::LevelComplete(int levelNumber, KvAnalyticsParameters additionalData) {
    Level(KvAnalyticsEvents::LevelComplete, levelNumber, std::move(additionalData));
}
void KvAnalyticsEvent::LevelFailed(int levelNumber, KvAnalyticsParameters additionalData) {
    Level(KvAnalyticsEvents::LevelFailed, levelNumber, std::move(additionalData));
}
void KvAnalyticsEvent::LevelRestart(int levelNumber, KvAnalyticsParameters additionalData) {
    Level(KvAnalyticsEvents::LevelRestart, levelNumber, std::move(additionalData));
}
void KvAnalyticsEvent::LevelStart(int levelNumber, KvAnalyticsParameters additionalData) {
    Level(KvAnalyticsEvents::LevelStart, levelNumber, std::move(additionalData));
}

// The pointer is moved into the record without a null check, so a null payload is still raised.
void KvAnalyticsEvent::PowerUpUsed(std::shared_ptr<const PowerUpAnalyticsDataBase> data) {
    _e.PowerUpAnalyticsData = std::move(data);
    Raise(KvAnalyticsEvents::PowerUpUsed);
}
void KvAnalyticsEvent::ShopEntered(std::shared_ptr<const ShopEnteredAnalyticsDataBase> data) {
    _e.ShopEnteredAnalyticsData = std::move(data);
    Raise(KvAnalyticsEvents::ShopEntered);
}
void KvAnalyticsEvent::UIInteraction(std::shared_ptr<const UIInteractionAnalyticsDataBase> data) {
    _e.UIInteractionAnalyticsData = std::move(data);
    Raise(KvAnalyticsEvents::UIInteraction);
}
void KvAnalyticsEvent::LogEvent(std::shared_ptr<const LogEventAnalyticsDataBase> data) {
    _e.LogEventAnalyticsData = std::move(data);
    Raise(KvAnalyticsEvents::LogEvent);
}
void KvAnalyticsEvent::EconomyEvent(std::shared_ptr<const EconomyAnalyticsDataBase> data) {
    _e.EconomyAnalyticsData = std::move(data);
    Raise(KvAnalyticsEvents::EconomyEvent);
}
// LevelNumber keeps its last value: after LevelStart(7), an impression still carries 7, which says
// nothing about the ad.
void KvAnalyticsEvent::AdImpressionEvent(KvAnalyticsParameters additionalData) {
    _e.AdditionalData = std::move(additionalData);
    Raise(KvAnalyticsEvents::AdImpression);
}
void KvAnalyticsEvent::AdClickEvent(KvAnalyticsParameters additionalData) {
    _e.AdditionalData = std::move(additionalData);
    Raise(KvAnalyticsEvents::AdClick);
}
void KvAnalyticsEvent::DailyRewardEvent(std::shared_ptr<const DailyRewardDataBase> rewardsData) {
    _e.DailyRewardData = std::move(rewardsData);
    Raise(KvAnalyticsEvents::DailyReward);
}
void KvAnalyticsEvent::TutorialStepEvent(std::shared_ptr<const TutorialDataBase> tutorialData) {
    _e.TutorialData = std::move(tutorialData);
    Raise(KvAnalyticsEvents::TutorialStep);
}
void KvAnalyticsEvent::CustomEvent(std::shared_ptr<const CustomEventDataBase> customEventData) {
    _e.CustomEventData = std::move(customEventData);
    Raise(KvAnalyticsEvents::CustomEvent);
}
