/*
 * Defines the request sent to the ad layer and the enums it carries. Callers use the static
 * functions, which fill one private shared event and pass it to the event manager; Event then
 * tells the receiver which of the other fields count.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The values are written out and 11 is not used, so adding an entry in the middle does not shift
// the others.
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
    ShowRewardedInterstitial = 18,
};

enum class BannerAdPos : uint8_t {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6,
    CenterLeft = 7,
    CenterRight = 8,
};

// Numbered differently from BannerAdPos: 1 is TopLeft here but Bottom there, so convert by name
// and do not cast one to the other.
enum class AdViewPosition : uint8_t {
    TopCenter = 0,
    TopLeft = 1,
    TopRight = 2,
    BottomCenter = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6,
    CenterLeft = 7,
    CenterRight = 8,
};

// Advertising requests to the framework's ads layer. Each raising function writes its kind and its own
// fields; the others keep the values of the previous raise.
struct KvAdsEvent {
    using Callback = std::function<void()>;

    // An event built by hand starts as CreateBanner, since that is the enum's 0.
    KvAdEvents Event{};
    Callback OnSuccess;
    Callback OnFail;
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
    static void ShowInterstitial(std::string placement, std::string customData, bool inGameInterstitial);
    static void LoadRewarded();
    static void ShowRewarded(Callback successCallback, Callback failCallback, std::string placement,
                             std::string customData);
    static void ShowPrivacyOptionForm();
    // The leading :: names the global enum; inside the struct, plain AdViewPosition is the data
    // member.
    static void LoadMrec(::AdViewPosition adViewPosition);
    static void ShowMrec();
    static void HideMrec();
    static void ChangeMrecPosition(::AdViewPosition adViewPosition);
    static void LoadRewardedInterstitial();
    static void ShowRewardedInterstitial(Callback successCallback, Callback failCallback,
                                         std::string placement, std::string customData);

private:
    static void Raise(KvAdEvents kind);
    static KvAdsEvent _e;
};
