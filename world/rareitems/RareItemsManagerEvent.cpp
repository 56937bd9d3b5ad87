/*
 * Sends the offer events through one static event: a call sets the field it needs, and Raise sets
 * the kind and triggers it. Other fields keep their values from earlier calls, so a listener must
 * read only those that belong to the kind.
 */
#include "world/rareitems/RareItemsManagerEvent.h"

#include "core/events/KvEventManager.h"
#include "world/rareitems/RareItem.h"
#include "world/rareitems/RareItemData.h"

using Korvane::Tools::Events::KvEventManager;

RareItemsManagerEvent RareItemsManagerEvent::_e;

void RareItemsManagerEvent::Raise(RareItemsManagerEvents kind) {
    _e.Event = kind;
    KvEventManager::TriggerEvent(_e);
}

void RareItemsManagerEvent::ActivateItem(RareItem* item) {
    _e.Item = item;
    Raise(RareItemsManagerEvents::ActivateItem);
}

void RareItemsManagerEvent::DeactivateItem(RareItem* item) {
    _e.Item = item;
    Raise(RareItemsManagerEvents::DeactivateItem);
}

void RareItemsManagerEvent::ShowItem(RareItemData* itemData) {
    _e.ItemData = itemData;
    Raise(RareItemsManagerEvents::ShowItem);
}

void RareItemsManagerEvent::HideItem() {
    Raise(RareItemsManagerEvents::HideItem);
}

void RareItemsManagerEvent::ClaimItem() {
    // Names no entry of its own; the manager claims the one it stored at ShowItem.
    Raise(RareItemsManagerEvents::ClaimItem);
}

void RareItemsManagerEvent::SetCanShowPanel(bool canShowPanel) {
    _e.CanShowPanel = canShowPanel;
    Raise(RareItemsManagerEvents::SetCanShowPanel);
}
