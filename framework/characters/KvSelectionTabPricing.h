#pragma once

#include "framework/ui/KvUIButton.h"
#include "framework/ui/KvUnlockButton.h"

// A previewed item that is locked offers its buy button, priced for the button's medium; an owned one
// offers the select button. Unset buttons are skipped.
template <class Item>
void KvShowBuyOrSelect(KvUnlockButton* buyButton, Item* buyButtonItem, KvUIButton* selectButton,
                       Item* previewed) {
    if (previewed->IsLocked()) {
        if (buyButton) {
            Item* subject = buyButtonItem ? buyButtonItem : previewed;
            if (buyButton->UnlockMedium() == KvUnlockMedium::WatchAds) {
                buyButton->SetAdCount(subject->AdCountToUnlock());
            } else {
                buyButton->SetCost(subject->Cost());
            }
            buyButton->EnableButton(true);
        }
        if (selectButton) selectButton->EnableButton(false);
        return;
    }
    if (buyButton) buyButton->EnableButton(false);
    if (selectButton) selectButton->EnableButton(true);
}
