/*
 * Passes each on or off request to its panel. A panel left unset is skipped, so a scene may leave
 * out those it does not use.
 */
#include "framework/flow/KvGameplayUIManager.h"

void KvGameplayUIManager::Reflect(engine::TypeBuilder<KvGameplayUIManager>& r) {
    r.Field("levelCompletePanel", &KvGameplayUIManager::levelCompletePanel)
        .Field("levelFailedPanel", &KvGameplayUIManager::levelFailedPanel)
        .Field("levelDrawPanel", &KvGameplayUIManager::levelDrawPanel);
}

void KvGameplayUIManager::EnableLevelComplete(bool state) {
    if (levelCompletePanel) levelCompletePanel->Activate(state);
}

void KvGameplayUIManager::EnableLevelFailed(bool state) {
    if (levelFailedPanel) levelFailedPanel->Activate(state);
}

void KvGameplayUIManager::EnableLevelDraw(bool state) {
    if (levelDrawPanel) levelDrawPanel->Activate(state);
}

// Registered directly under KvBehaviour; the singleton template between them is not named.
HC_REGISTER_TYPE(KvGameplayUIManager, KvBehaviour)
