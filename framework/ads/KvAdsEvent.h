#pragma once

#include <cstdint>
#include <functional>
#include <string>

enum class KvAdEvents : uint8_t {
    CreateBanner = 0,
    LoadBanner = 1,
    UnHideBanner = 2,
    HideBanner = 3,
    ChangeBannerPosition = 4,
    LoadAppOpen = 5,
    ShowAppOpen = 6,
    LoadInterstitial = 7,
    ShowInterstitial = 8,
    LoadRewarded = 9,
    ShowRewarded = 10,
    ShowPrivacyOptionForm = 12,
    LoadMrec = 13,
    ShowMrec = 14,
    HideMrec = 15,
    UpdateMrecPosition = 16,
    LoadRewardedInterstitial = 17,
    ShowRewardedInterstitial = 18
};

enum class BannerAdPos : uint8_t {
    Top,
    Bottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    Center,
    CenterLeft,
    CenterRight
};

enum class AdViewPosition : uint8_t {
    TopCenter,
    TopLeft,
    TopRight,
    BottomCenter,
    BottomLeft,
    BottomRight,
    Center,
    CenterLeft,
    CenterRight
};

// An advertising request to the framework's ads layer. Fields a raising function does not write keep
// the values of the previous raise.
struct KvAdsEvent {
    KvAdEvents Event{};
    std::function<void()> OnSuccess;
    std::function<void()> OnFail;
    bool IsInGameInterstitial = false;
    std::string Placement;
    std::string CustomData;
    BannerAdPos BannerAdPosition{};
    ::AdViewPosition AdViewPosition{};

    static void CreateBanner();
    static void LoadBanner();
    static void ShowBanner();
    static void HideBanner();
    static void ChangeBannerPosition(BannerAdPos bannerAdPos);
    static void LoadAppOpen();
    static void ShowAppOpen();
    static void LoadInterstitial();
    static void ShowInterstitial(const std::string& placement, const std::string& customData,
                                 bool inGameInterstitial);
    static void LoadRewarded();
    static void ShowRewarded(std::function<void()> successCallback, std::function<void()> failCallback,
                             const std::string& placement, const std::string& customData);
    static void ShowPrivacyOptionForm();
    static void LoadMrec(::AdViewPosition adViewPosition);
    static void ShowMrec();
    static void HideMrec();
    static void ChangeMrecPosition(::AdViewPosition adViewPosition);
    static void LoadRewardedInterstitial();
    static void ShowRewardedInterstitial(std::function<void()> successCallback,
                                         std::function<void()> failCallback, const std::string& placement,
                                         const std::string& customData);

private:
    static void Raise(KvAdEvents kind);
    static KvAdsEvent _e;
};
