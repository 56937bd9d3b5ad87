#pragma once

#include <cstdint>

#include "engine/object/Ref.h"

class RareItem;
class RareItemData;

enum class RareItemsManagerEvents : uint8_t {
    ActivateItem = 0,
    DeactivateItem = 1,
    ShowItem = 2,
    HideItem = 3,
    ClaimItem = 4,
    SetCanShowPanel = 5,
};

// The rare-item offers on the bus: rentals starting and ending, the offer panel shown, hidden and
// claimed, and other panels pausing (false) or resuming (true) the offer timer.
struct RareItemsManagerEvent {
    RareItemsManagerEvents Event{};
    engine::Ref<RareItem> Item;
    engine::Ref<RareItemData> ItemData;
    bool CanShowPanel = false;

    static void ActivateItem(RareItem* item);
    static void DeactivateItem(RareItem* item);
    static void ShowItem(RareItemData* itemData);
    static void HideItem();
    static void ClaimItem();
    static void SetCanShowPanel(bool canShowPanel);

private:
    static void Raise(RareItemsManagerEvents kind);
    static RareItemsManagerEvent _e;
};
