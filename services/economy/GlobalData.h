#pragma once

// The two stored flags that remote configuration feeds and the advertising code reads.
class GlobalData {
public:
    GlobalData() = delete;

    static constexpr const char* ShowInterOnClosePanelKey = "showInterOnClosePanel";
    static constexpr const char* AdsDisabledKey = "RemoveAds";

    // The ad pacing flag (default 0): 1 asks for interstitials directly and allows app-open
    // advertisements on resume; anything else takes the ad-break path and allows none.
    static int showInterOnClosePanel();
    static void SetShowInterOnClosePanel(int value);

    // The ads-disabled flag (default 0): any non-zero value switches off every format but rewarded
    // videos. Stored as the remote value comes, not reduced to 0 or 1.
    static int AdsDisabled();
    static void SetAdsDisabled(int value);
};
