/*
 * Announces a button press by refilling one shared event object and handing it to the event
 * manager.
 */
#include "framework/ui/KvUIButtonEvent.h"

#include "core/events/KvEventManager.h"
#include "framework/ui/KvUIButton.h"

using Korvane::Tools::Events::KvEventManager;

KvUIButtonEvent KvUIButtonEvent::_e;

void KvUIButtonEvent::Triggered(KvUIButton* buttonType) {
    _e.ButtonType = buttonType;
    KvEventManager::TriggerEvent(_e);
}
