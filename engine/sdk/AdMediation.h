#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/AdOverlay.h"
#include "engine/sdk/MediationTypes.h"
#include "engine/sdk/SdkService.h"

namespace engine::sdk {

// Stand-in for the ad-mediation SDK: interstitial, rewarded, app-open, banners and medium rectangles,
// addressed by ad unit id. Loads take the format's load seconds and fill by the format's fill; a show
// lasts the show seconds (a rewarded one grants its reward at the end, then hides). Every callback
// reaches the game through the main-thread queue. One full-screen advertisement shows at a time.
class AdMediation : public SdkService {
public:
    explicit AdMediation(SdkContext& ctx);
    ~AdMediation();

    // Initialisation: hook OnInitialized, then Initialize with the SDK key.
    SdkEvent<const MediationInitStatus&> OnInitialized;
    void Initialize(const std::string& sdkKey);
    bool IsInitialized() const { return initialized_; }
    // The mediation product's short name, for revenue reports.
    const std::string& PlatformName() const;

    // Full-screen formats (interstitial, rewarded, app-open). A load of a ready unit reports it loaded
    // again; a load while one is under way is merged into it.
    void Load(AdFormat format, const std::string& adUnitId);
    bool IsReady(AdFormat format, const std::string& adUnitId) const;
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement = {});

    // Banners and medium rectangles (formats Banner and MRec) load on creation and refresh while
    // visible. A show request made before creation is kept and applies once the view is created.
    void CreateView(AdFormat format, const std::string& adUnitId, AdPosition position);
    void ShowView(const std::string& adUnitId) { SetVisible(adUnitId, true); }
    void HideView(const std::string& adUnitId) { SetVisible(adUnitId, false); }
    void DestroyView(const std::string& adUnitId);

    MediationAdCallbacks& Interstitial() { return Callbacks(AdFormat::Interstitial); }
    MediationAdCallbacks& Rewarded() { return Callbacks(AdFormat::Rewarded); }
    MediationAdCallbacks& Banner() { return Callbacks(AdFormat::Banner); }
    MediationAdCallbacks& MRec() { return Callbacks(AdFormat::MRec); }
    MediationAdCallbacks& AppOpen() { return Callbacks(AdFormat::AppOpen); }
    MediationAdCallbacks& Callbacks(AdFormat format) { return callbacks_[static_cast<int>(format)]; }

    // For the desktop overlay.
    std::optional<ShowingAd> Showing() const;
    std::vector<VisibleBanner> VisibleBanners() const;
    // The overlay's close button: the showing advertisement closes on the next tick (without the
    // reward when it is closed before its end).
    void RequestClose();

    // Test controls.
    MediationAdControls& Controls(AdFormat format) { return controls_[static_cast<int>(format)]; }
    // Runs the showing advertisement to its end now (the reward, then hidden).
    void CompleteShowing();
    void ClickShowing();
    void ClickBanner(const std::string& adUnitId);

private:
    enum class LoadState { Idle, Loading, Ready };
    struct Slot {
        LoadState state = LoadState::Idle;
        AdInfo info;
    };
    struct ShowState {
        AdFormat format;
        std::string adUnitId;
        AdInfo info;
        SdkContext::TimerId endTimer = 0;
        double endsAt = 0;
        bool closeRequested = false;
    };
    struct View {
        AdFormat format = AdFormat::Banner;
        AdPosition position = AdPosition::BottomCenter;
        bool created = false;
        bool showRequested = false;
        bool loaded = false;
        bool loading = false;
        AdInfo info;
        SdkContext::TimerId timer = 0;
    };

    void FinishLoad(AdFormat format, const std::string& adUnitId);
    std::optional<MediationErrorInfo> FillError(AdFormat format);
    AdInfo MakeInfo(AdFormat format, const std::string& adUnitId);
    void EndShow(bool completed);
    void FailDisplay(AdFormat format, const std::string& adUnitId, MediationErrorCode code,
                     const AdInfo& info);

    void SetVisible(const std::string& adUnitId, bool visible);
    void LoadView(const std::string& adUnitId);
    void FinishViewLoad(const std::string& adUnitId);
    void PayViewImpression(const std::string& adUnitId);
    bool IsVisible(const View& view) const { return view.created && view.showRequested && view.loaded; }

    const MediationFormatSettings& FormatSettings(AdFormat format) const;
    Slot& SlotFor(AdFormat format, const std::string& adUnitId);

    bool initialized_ = false;
    bool initializing_ = false;
    std::array<MediationAdCallbacks, kAdFormatCount> callbacks_;
    std::array<MediationAdControls, kAdFormatCount> controls_;
    std::array<int, kAdFormatCount> fills_{};
    std::map<std::string, Slot> slots_[kAdFormatCount];
    std::optional<ShowState> showing_;
    std::map<std::string, View> views_;
};

}  // namespace engine::sdk
