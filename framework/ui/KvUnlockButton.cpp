/*
 * Puts an unlock step in front of the ordinary button click. Execute picks the payment by medium
 * and reaches the base click only after that payment reports success. The cost and ad count live
 * here, and their public setters also refresh the labels, while the protected value setters change
 * the number alone.
 */
#include "framework/ui/KvUnlockButton.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/platform/Platform.h"
#include "framework/flow/KvGameManager.h"

void KvUnlockButton::Reflect(engine::TypeBuilder<KvUnlockButton>& r) {
    r.Field("UnlockMedium", &KvUnlockButton::_unlockMedium)
        .Field("Cost", &KvUnlockButton::_cost)
        .Field("AdCount", &KvUnlockButton::_adCount)
        .Field("costText", &KvUnlockButton::costText)
        .Field("adCountText", &KvUnlockButton::adCountText)
        .Field("enableEditorLogs", &KvUnlockButton::enableEditorLogs);
}

void KvUnlockButton::Execute() {
    switch (_unlockMedium) {
        case KvUnlockMedium::WatchAds:
            // False can also mean that a video is still pending; the subclass then raises the
            // click itself through BroadcastUnlock().
            if (!UnlockWithAds()) {
                EditorLog("Remaining Ad Count Is: " + std::to_string(_adCount));
                return;
            }
            EditorLog("Purchase Successful using Medium WatchAds");
            break;
        case KvUnlockMedium::Points:
            if (!UnlockWithPoints()) {
                EditorLog("Not Enough Coins To Purchase");
                return;
            }
            EditorLog("Purchase Successful using Medium Points");
            break;
        default:
            // A stored value other than the two media unlocks nothing and raises no click.
            return;
    }
    KvUIButton::Execute();
}

// Paid in 64 bits and held at the int range, so a negative cost cannot wrap the balance.
bool KvUnlockButton::UnlockWithPoints() {
    const int points = KvGameManager::Points();
    if (points < _cost) return false;
    const int64_t left = static_cast<int64_t>(points) - _cost;
    // With 100 points and a cost of 30, 70 remain. With INT_MAX points and a cost of -1, the
    // 64-bit result is one too large and is held at INT_MAX.
    KvGameManager::SetPoints(static_cast<int>(std::clamp<int64_t>(left, INT_MIN, INT_MAX)));
    return true;
}

void KvUnlockButton::SetCost(int cost) {
    _cost = cost;
    UpdateCostText();
}

void KvUnlockButton::SetAdCount(int adCount) {
    _adCount = adCount;
    UpdateAdCountText();
}

void KvUnlockButton::UpdateCostText() {
    if (costText) costText->SetText(_cost, true);
}

void KvUnlockButton::UpdateAdCountText() {
    if (adCountText) adCountText->SetText(_adCount, true);
}

// Messages for the authoring editor only.
void KvUnlockButton::EditorLog(const std::string& text) const {
    if (enableEditorLogs && engine::Platform::isEditor()) engine::Log::Info(text);
}

HC_REGISTER_TYPE(KvUnlockButton, KvUIButton)
