#include "world/rareitems/RareItemsManagerEvent.h"

#include "core/events/KvEventManager.h"

using Korvane::Tools::Events::KvEventManager;

RareItemsManagerEvent RareItemsManagerEvent::_e;

void RareItemsManagerEvent::Raise(RareItemsManagerEvents kind) {
    _e.Event = kind;
    KvEventManager::TriggerEvent(_e);
}

void RareItemsManagerEvent::HideItem() {
    Raise(RareItemsManagerEvents::HideItem);
}

void RareItemsManagerEvent::ClaimItem() {
    Raise(RareItemsManagerEvents::ClaimItem);
}

void RareItemsManagerEvent::SetCanShowPanel(bool canShowPanel) {
    _e.CanShowPanel = canShowPanel;
    Raise(RareItemsManagerEvents::SetCanShowPanel);
}
