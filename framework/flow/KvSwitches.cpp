/*
 * Writes each switch's status straight into a static flag of the level manager, so no manager has
 * to exist at that moment and the last write wins.
 */
#include "framework/flow/KvSwitches.h"

#include "framework/characters/KvCharacterSelectionUIEvent.h"
#include "framework/flow/KvLevelManager.h"

void KvSwitchBase::Reflect(engine::TypeBuilder<KvSwitchBase>& r) {
    // Bound once on the base; a call through this pointer to a virtual method still reaches the
    // subclass's override.
    r.Method("Switch", &KvSwitchBase::Switch);
}

void KvForceHomeScreenSwitch::Switch(bool status) {
    KvLevelManager::ForceHomeScreen = status;
}

void KvForceSelectionScreenSwitch::Switch(bool status) {
    KvLevelManager::ForceOpenCharacterSelection = status;
}

void KvEnableCharacterSelectionWindowOnEnable::OnEnable() {
    KvCharacterSelectionUIEvent::EnableCharacterSelectionPanel();
}

HC_REGISTER_TYPE(KvSwitchBase, engine::Behaviour)
HC_REGISTER_TYPE(KvForceHomeScreenSwitch, KvSwitchBase)
HC_REGISTER_TYPE(KvForceSelectionScreenSwitch, KvSwitchBase)
HC_REGISTER_TYPE(KvEnableCharacterSelectionWindowOnEnable, engine::Behaviour)
