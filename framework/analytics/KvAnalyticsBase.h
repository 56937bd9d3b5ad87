/*
 * Routes analytics events to one overridable method per kind, so a backend implements methods and
 * need not know how events are delivered. T is the concrete backend, which gives each backend its
 * own KvPersistentSingleton instantiation. Listening starts in OnEnable and stops in OnDisable,
 * and between the two OnKvEvent picks the method from the event's kind and passes on only the
 * fields that belong to it.
 */
#pragma once

#include <memory>

#include "core/base/KvPersistentSingleton.h"
#include "core/events/IKvEventListener.h"
#include "core/events/RegisterEvent.h"
#include "framework/analytics/KvAnalyticsEvent.h"

// One analytics backend: hears every KvAnalyticsEvent and turns it into calls of its backend. Kept
// across scene loads; a second copy destroys itself.
template <class T>
class KvAnalyticsBase : public KvPersistentSingleton<T>,
                        public Korvane::Tools::Events::IKvEventListener<KvAnalyticsEvent> {
public:
    // Unknown kinds are ignored; readiness is not consulted.
    void OnKvEvent(KvAnalyticsEvent e) override {
        // The event arrives by value, so a handler that raises another analytics event does not
        // alter the one being dispatched here. A new kind needs its own case, or it falls through
        // to the default and is dropped.
        switch (e.Event) {
            case KvAnalyticsEvents::LevelComplete:
                LevelComplete(e.LevelNumber, e.AdditionalData);
                break;
            case KvAnalyticsEvents::LevelFailed:
                LevelFailed(e.LevelNumber, e.AdditionalData);
                break;
            case KvAnalyticsEvents::LevelRestart:
                LevelRestart(e.LevelNumber, e.AdditionalData);
                break;
            case KvAnalyticsEvents::LevelStart:
                LevelStart(e.LevelNumber, e.AdditionalData);
                break;
            case KvAnalyticsEvents::PowerUpUsed:
                // The payload pointer is passed on unchecked, so an override must be ready for
                // null if a caller raised the event with null.
                PowerUpUsed(e.PowerUpAnalyticsData);
                break;
            case KvAnalyticsEvents::ShopEntered:
                ShopEntered(e.ShopEnteredAnalyticsData);
                break;
            case KvAnalyticsEvents::UIInteraction:
                UIInteraction(e.UIInteractionAnalyticsData);
                break;
            case KvAnalyticsEvents::LogEvent:
                LogEvent(e.LogEventAnalyticsData);
                break;
            case KvAnalyticsEvents::EconomyEvent:
                EconomyEvent(e.EconomyAnalyticsData);
                break;
            case KvAnalyticsEvents::AdImpression:
                // Ad events travel in the same AdditionalData map as level events; the LevelNumber
                // still in the record is not passed on, since it may belong to an earlier event.
                AdImpression(e.AdditionalData);
                break;
            case KvAnalyticsEvents::AdClick:
                AdClick(e.AdditionalData);
                break;
            case KvAnalyticsEvents::DailyReward:
                DailyReward(e.DailyRewardData);
                break;
            case KvAnalyticsEvents::TutorialStep:
                Tutorial(e.TutorialData);
                break;
            case KvAnalyticsEvents::CustomEvent:
                CustomEvent(e.CustomEventData);
                break;
            default:
                break;
        }
    }
    void OnEnable() override {
        // The event type given here must match the one in OnDisable, or the listener would stay
        // registered.
        Korvane::Tools::Events::RegisterEvent::KvEventStartListening<KvAnalyticsEvent>(this);
    }
    void OnDisable() override {
        KvPersistentSingleton<T>::OnDisable();
        Korvane::Tools::Events::RegisterEvent::KvEventStopListening<KvAnalyticsEvent>(this);
    }

    // Since dispatch does not ask this first, a backend that starts up slowly has to queue or drop
    // early events itself.
    virtual bool IsReady() = 0;
    // The level defaults write a note only inside the authoring editor, where the app never runs.
    virtual void GameStart(int /*levelNumber*/, const KvAnalyticsParameters& /*additionalData*/) {}
    // The level methods have empty bodies, so a backend overrides just the ones it reports. The
    // pure methods further down must be implemented even when there is nothing to send.
    virtual void LevelStart(int /*levelNumber*/, const KvAnalyticsParameters& /*additionalData*/) {}
    // No event kind leads here or to GameStart; both run only when called directly.
    virtual void GameplayStart(int /*levelNumber*/, const KvAnalyticsParameters& /*additionalData*/) {}
    virtual void LevelComplete(int /*levelNumber*/, const KvAnalyticsParameters& /*additionalData*/) {}
    virtual void LevelFailed(int /*levelNumber*/, const KvAnalyticsParameters& /*additionalData*/) {}
    virtual void LevelRestart(int /*levelNumber*/, const KvAnalyticsParameters& /*additionalData*/) {}
    // The base type has no fields, so an override must cast to the concrete record it expects and
    // handle a cast that fails.
    virtual void Tutorial(const std::shared_ptr<const TutorialDataBase>& tutorialData) = 0;
    virtual void DailyReward(const std::shared_ptr<const DailyRewardDataBase>& rewardsData) = 0;
    // The event name can be read from the base without a cast; only the parameters need the
    // derived record.
    virtual void CustomEvent(const std::shared_ptr<const CustomEventDataBase>& eventData) = 0;
    virtual void PowerUpUsed(const std::shared_ptr<const PowerUpAnalyticsDataBase>& data) = 0;
    virtual void EconomyEvent(const std::shared_ptr<const EconomyAnalyticsDataBase>& data) = 0;
    virtual void LogEvent(const std::shared_ptr<const LogEventAnalyticsDataBase>& data) = 0;
    virtual void UIInteraction(const std::shared_ptr<const UIInteractionAnalyticsDataBase>& data) = 0;
    virtual void ShopEntered(const std::shared_ptr<const ShopEnteredAnalyticsDataBase>& shopData) = 0;
    virtual void AdImpression(const KvAnalyticsParameters& additionalData) = 0;
    virtual void AdClick(const KvAnalyticsParameters& additionalData) = 0;

protected:
    KvAnalyticsBase() = default;
};
