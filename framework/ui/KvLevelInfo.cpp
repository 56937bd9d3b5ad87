/*
 * Keeps a text in step with the game manager's level number. The first write waits in a routine
 * until the manager exists; later ones follow each UpdateLevelInfo event received while enabled.
 */
#include "framework/ui/KvLevelInfo.h"

#include "core/events/RegisterEvent.h"
#include "framework/flow/KvGameManager.h"

using Korvane::Tools::Events::RegisterEvent;

void KvLevelInfo::Reflect(engine::TypeBuilder<KvLevelInfo>& r) {
    r.Field("levelTxt", &KvLevelInfo::levelTxt).Field("prefix", &KvLevelInfo::prefix);
}

void KvLevelInfo::OnEnable() {
    RegisterEvent::KvEventStartListening<KvLevelInfoEvent>(this);
}

void KvLevelInfo::OnDisable() {
    RegisterEvent::KvEventStopListening<KvLevelInfoEvent>(this);
}

void KvLevelInfo::OnStart() {
    StartRoutine(WaitForManager());
}

// Checks once per frame, so this component may start before the manager does.
engine::Routine KvLevelInfo::WaitForManager() {
    while (!KvGameManager::Instance()) co_await engine::NextFrame{};
    UpdateLevelInfo();
}

void KvLevelInfo::OnKvEvent(KvLevelInfoEvent kvEventData) {
    if (kvEventData.Event == KvLevelInfoEvents::UpdateLevelInfo) UpdateLevelInfo();
}

void KvLevelInfo::UpdateLevelInfo() {
    KvGameManager* manager = KvGameManager::Instance();
    // With the default prefix and level 7 the text reads "Level-7"; without a text or manager
    // nothing is written.
    if (levelTxt && manager) levelTxt->SetText(prefix + std::to_string(manager->GetLevelNumber()));
}

HC_REGISTER_TYPE(KvLevelInfo, KvBehaviour)
