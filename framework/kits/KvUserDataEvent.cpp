/*
 * Sends profile requests and gender picks through one reused event object per type. A
 * submit-button check leaves UserData as the last save set it, so receivers must go by Event
 * first.
 */
#include "framework/kits/KvUserDataEvent.h"

#include "core/events/KvEventManager.h"

using Korvane::Tools::Events::KvEventManager;

KvUserDataEvent KvUserDataEvent::_e;
KvGenderSelectionEvent KvGenderSelectionEvent::_e;

void KvUserDataEvent::SaveData(KvUserDataStr userData) {
    _e.Event = KvUserDataEvents::SaveData;
    _e.UserData = std::move(userData);
    KvEventManager::TriggerEvent(_e);
}

void KvUserDataEvent::CheckSubmitButtonInteraction() {
    _e.Event = KvUserDataEvents::CheckSubmitButtonInteraction;
    KvEventManager::TriggerEvent(_e);
}

void KvGenderSelectionEvent::SelectGender(Gender gender) {
    _e.SelectedGender = gender;
    KvEventManager::TriggerEvent(_e);
}
