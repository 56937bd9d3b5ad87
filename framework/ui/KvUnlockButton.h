#pragma once

#include <array>
#include <cstdint>

#include "engine/reflect/Codec.h"
#include "framework/ui/KvCostText.h"
#include "framework/ui/KvUIButton.h"

enum class KvUnlockMedium : int32_t { Points = 1, WatchAds = 2 };

// A buy button: it broadcasts its click only once the unlock succeeded, with points or with watched
// advertisements; a failed unlock changes and raises nothing.
class KvUnlockButton : public KvUIButton {
public:
    static void Reflect(engine::TypeBuilder<KvUnlockButton>& r);

    KvUnlockMedium UnlockMedium() const { return _unlockMedium; }
    int Cost() const { return _cost; }
    int AdCount() const { return _adCount; }
    void SetAdCount(int adCount);
    void SetCost(int cost);

    engine::Ref<KvCostText> costText;
    engine::Ref<KvCostText> adCountText;
    bool enableEditorLogs = false;

protected:
    KvUnlockButton() = default;
    void Execute() override;
    virtual bool UnlockWithPoints();
    // True when the item is unlocked at once; a medium that completes later (a rewarded video) returns
    // false and calls BroadcastUnlock() when it does.
    virtual bool UnlockWithAds() = 0;
    // The click a successful unlock broadcasts.
    void BroadcastUnlock() { KvUIButton::Execute(); }
    virtual void UpdateCostText();
    virtual void UpdateAdCountText();
    void SetCostValue(int cost) { _cost = cost; }
    void SetAdCountValue(int adCount) { _adCount = adCount; }

private:
    void EditorLog(const std::string& text) const;

    KvUnlockMedium _unlockMedium = KvUnlockMedium::Points;
    int _cost = 0;
    int _adCount = 0;
};
