/*
 * Feeds two point displays. One shows the running total in shorthand, at start and on every points
 * event; the other shows the level manager's completion points as a plain number, at start if
 * flagged and whenever UpdatePoints is called.
 */
#include "framework/ui/KvPoints.h"

#include "core/events/RegisterEvent.h"
#include "core/utilities/KvUtilities.h"
#include "framework/flow/KvGameManager.h"
#include "framework/flow/KvLevelManager.h"

using Korvane::Tools::Events::RegisterEvent;

void KvPoints::Reflect(engine::TypeBuilder<KvPoints>& r) {
    r.Field("updatePointsOnStart", &KvPoints::updatePointsOnStart);
}

void KvPoints::OnEnable() {
    RegisterEvent::KvEventStartListening<KvPointsEvent>(this);
}

void KvPoints::OnDisable() {
    RegisterEvent::KvEventStopListening<KvPointsEvent>(this);
}

void KvPoints::OnStart() {
    KvUITextBase::OnStart();
    UpdateText(KvUtilities::ConvertNumberToShorthand(KvGameManager::Points()));
}

void KvPoints::OnKvEvent(KvPointsEvent kvEventData) {
    // Uses the total carried by the event rather than asking the game manager again.
    UpdateText(KvUtilities::ConvertNumberToShorthand(kvEventData.Points));
}

void KvPointsOnLevelCompletion::Reflect(engine::TypeBuilder<KvPointsOnLevelCompletion>& r) {
    r.Field("updatePointsOnStart", &KvPointsOnLevelCompletion::updatePointsOnStart);
    // Registered by name so that UpdatePoints can also be called from outside the code, for a
    // panel that appears after start.
    r.Method("UpdatePoints", &KvPointsOnLevelCompletion::UpdatePoints);
}

void KvPointsOnLevelCompletion::OnStart() {
    if (updatePointsOnStart) UpdatePoints();
}

void KvPointsOnLevelCompletion::UpdatePoints() {
    // Without a level manager the text keeps what it showed before.
    if (KvLevelManager* level = KvLevelManager::Instance())
        UpdateText(std::to_string(level->PointsOnLevelCompletion()));
}

HC_REGISTER_TYPE(KvPoints, KvUITextBase)
HC_REGISTER_TYPE(KvPointsOnLevelCompletion, KvUITextBase)
