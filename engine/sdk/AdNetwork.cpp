/*
 * Plays out a second ad network in which each load produces its own ad object, handed to the game
 * through a callback. Loads wait out a configured delay, then either fail with an error or build
 * an ad with the next response in the rotation. A full-screen ad can be shown once, and showing_
 * holds the one on screen until EndShow clears it and queues the reward and dismissal. Banners are
 * owned by the caller and tracked here for the overlay. Callbacks and ad events go out through
 * Deliver, after the network's own state has changed.
 */
#include "engine/sdk/AdNetwork.h"

#include <algorithm>

#include "engine/sdk/SdkLog.h"

namespace engine::sdk {

AdSize AdSize::AnchoredAdaptive(int width, Orientation orientation) {
    // Phones get a strip about an eighth of the width tall, bounded like the common banner heights.
    const int w = std::max(1, width);
    // Integer division, then the bounds. In portrait a width of 360 gives 45, raised to 50; 600
    // gives 75; 800 gives 100, cut to 90. In landscape 800 gives 66.
    const int h = std::clamp(w / (orientation == Orientation::Landscape ? 12 : 8), 50, 90);
    return {Type::AnchoredAdaptive, w, h};
}

AdNetwork::AdNetwork(SdkContext& ctx) : SdkService(ctx) {}

AdNetwork::~AdNetwork() {
    // Ads and views still held by the game see the network gone and do nothing.
    alive_.reset();
}

const std::string& AdNetwork::PlatformName() const {
    return ctx_.Settings().adNetwork.platformName;
}

const std::map<std::string, std::string>& AdNetwork::TestAdUnits() const {
    return ctx_.Settings().adNetwork.testAdUnits;
}

const NetworkFormatSettings& AdNetwork::FormatSettings(NetworkAdKind kind) const {
    return ctx_.Settings().adNetwork.Format(kind);
}

// Just the first call's onComplete is run; later calls return without starting anything.
void AdNetwork::Initialize(std::function<void(const NetworkInitStatus&)> onComplete) {
    if (initialized_ || initializing_) {
        if (initialized_ && onComplete) SdkLogWarn("ad network: already initialised");
        return;
    }
    initializing_ = true;
    After(ctx_.Settings().adNetwork.initSeconds, [this, onComplete = std::move(onComplete)] {
        initializing_ = false;
        initialized_ = true;
        NetworkInitStatus status;
        // Each configured adapter is reported Ready; no adapter failure is simulated.
        for (const auto& name : ctx_.Settings().adNetwork.adapters)
            status.adapters[name] = {AdapterState::State::Ready, "ready", 0};
        Deliver([onComplete, status] {
            if (onComplete) onComplete(status);
        });
    });
}

void AdNetwork::RunOnMainThread(std::function<void()> work) {
    Deliver(std::move(work));
}

// Called when the load delay has passed, not when the load was requested. With a 1 second
// initialisation and a 2 second load, both started at 0, the load succeeds because initialisation
// is done by then.
std::optional<AdError> AdNetwork::LoadError(NetworkAdKind kind) {
    if (!initialized_) return AdError{AdErrorCode::NotInitialized, "the SDK is not initialised"};
    if (!ctx_.IsOnline()) return AdError{AdErrorCode::NetworkError, "no internet connection"};
    const bool filled = ctx_.Chance(FormatSettings(kind).fill);
    if (Controls(kind).forceNoFill || !filled) return AdError{AdErrorCode::NoFill, "no fill"};
    return std::nullopt;
}

// Called for successful loads alone, so failures do not advance the rotation. The counter is per
// kind: with three sources, the fifth response has n = 4, takes source 1 and gets an id ending in
// 5. With no sources the id is still made and the source is left as constructed.
ResponseInfo AdNetwork::Serve(NetworkAdKind kind) {
    const auto& sources = FormatSettings(kind).adSources;
    const int n = served_[static_cast<int>(kind)]++;
    ResponseInfo info;
    info.responseId = std::string(NetworkAdKindKey(kind)) + "-response-" + std::to_string(n + 1);
    if (!sources.empty()) {
        const auto& s = sources[n % sources.size()];
        info.loadedAdSource = AdSourceInfo{s.name, s.id, s.instanceId, s.instanceName};
    }
    return info;
}

AdValue AdNetwork::PaidValue(NetworkAdKind kind) const {
    const auto& fs = FormatSettings(kind);
    return {fs.valueMicros, fs.currencyCode, AdValue::Precision::Precise};
}

// The callback gets either an ad or an error, never both. Loads are not merged: two requests for
// one unit give two separate ads. T is deduced from the callback, and nothing ties it to kind, so
// each public loader has to pass a matching pair.
template <class T>
void AdNetwork::LoadFullScreen(NetworkAdKind kind, const std::string& adUnitId, LoadCallback<T> done) {
    After(FormatSettings(kind).loadSeconds, [this, kind, adUnitId, done = std::move(done)] {
        std::shared_ptr<T> ad;
        std::optional<AdError> error = LoadError(kind);
        if (!error) ad = std::shared_ptr<T>(new T(*this, kind, adUnitId, Serve(kind), ctx_.Now()));
        Deliver([done, ad, error] {
            if (done) done(ad, error);
        });
    });
}

void AdNetwork::LoadInterstitialAd(const std::string& adUnitId, const AdRequest&,
                                   LoadCallback<InterstitialAd> done) {
    LoadFullScreen(NetworkAdKind::Interstitial, adUnitId, std::move(done));
}

void AdNetwork::LoadRewardedAd(const std::string& adUnitId, const AdRequest&, LoadCallback<RewardedAd> done) {
    LoadFullScreen(NetworkAdKind::Rewarded, adUnitId, std::move(done));
}

void AdNetwork::LoadRewardedInterstitialAd(const std::string& adUnitId, const AdRequest&,
                                           LoadCallback<RewardedInterstitialAd> done) {
    LoadFullScreen(NetworkAdKind::RewardedInterstitial, adUnitId, std::move(done));
}

void AdNetwork::LoadAppOpenAd(const std::string& adUnitId, const AdRequest&, LoadCallback<AppOpenAd> done) {
    LoadFullScreen(NetworkAdKind::AppOpen, adUnitId, std::move(done));
}

std::shared_ptr<BannerView> AdNetwork::CreateBannerView(const std::string& adUnitId, const AdSize& size,
                                                        AdPosition position) {
    // The list holds weak references, so it does not keep a view alive; entries for released views
    // are swept out on each creation.
    std::erase_if(banners_, [](const std::weak_ptr<BannerView>& b) { return b.expired(); });
    auto view = std::shared_ptr<BannerView>(new BannerView(*this, adUnitId, size, position));
    banners_.push_back(view);
    return view;
}

// --- full-screen shows

void AdNetwork::ShowFullScreen(const std::shared_ptr<FullScreenAd>& ad,
                               std::function<void(const Reward&)> onReward) {
    // The lambda holds the ad by shared pointer, so the ad survives until its failure event is
    // delivered even if the game lets go of it.
    auto fail = [this, ad](AdErrorCode code, const char* message) {
        Deliver([ad, e = AdError{code, message}] { ad->OnFailedToShow.Invoke(e); });
    };
    if (ad->destroyed_) return fail(AdErrorCode::InvalidRequest, "the advertisement was destroyed");
    if (ad->shown_) return fail(AdErrorCode::AlreadyUsed, "the advertisement was already shown");
    // This check comes before shown_ is set, so an ad blocked by another one can still be shown
    // later.
    if (showing_) return fail(AdErrorCode::AlreadyShowing, "another advertisement is showing");
    // Set before the forced failure is tested, so a failed display uses the ad up and a second try
    // reports AlreadyUsed.
    ad->shown_ = true;
    if (Controls(ad->kind_).failDisplay)
        return fail(AdErrorCode::DisplayFailed, "the advertisement failed to show");

    const double length = FormatSettings(ad->kind_).showSeconds;
    const bool early = Controls(ad->kind_).closeEarly;
    const double seconds =
        early ? std::min<double>(ctx_.Settings().adNetwork.earlyCloseSeconds, length) : length;
    // The record shares ownership of the ad, so the game may drop its own pointer during the show.
    // The end time is the full length even when closeEarly shortens the timer.
    showing_ = ShowState{ad, std::move(onReward), 0, ctx_.Now() + length, false};
    showing_->endTimer = After(seconds, [this, early] { EndShow(!early); });
    Deliver([ad, value = PaidValue(ad->kind_)] {
        ad->OnShown.Invoke();
        ad->OnImpression.Invoke();
        ad->OnPaid.Invoke(value);
    });
}

void AdNetwork::EndShow(bool completed) {
    if (!showing_) return;
    ShowState show = std::move(*showing_);
    // Emptied before the events are queued, so an OnDismissed handler can show another ad at once.
    showing_.reset();
    ctx_.Cancel(show.endTimer);
    const auto& fs = FormatSettings(show.ad->kind_);
    // The reward depends on a callback having been given, not on the kind of ad; with an empty
    // one, a completed show just dismisses.
    const bool rewarded = completed && show.onReward;
    Deliver([show, rewarded, reward = Reward{fs.rewardType, fs.rewardAmount}] {
        if (rewarded) show.onReward(reward);
        show.ad->OnDismissed.Invoke();
    });
}

std::optional<ShowingAd> AdNetwork::Showing() const {
    if (!showing_) return std::nullopt;
    ShowingAd view;
    view.network = "fallback";
    view.format = NetworkAdKindKey(showing_->ad->kind_);
    view.adUnitId = showing_->ad->adUnitId_;
    // Held at zero once the end time has passed but the timer has not yet run.
    view.remainingSeconds = static_cast<float>(std::max(0.0, showing_->endsAt - ctx_.Now()));
    view.rewarded = showing_->ad->kind_ == NetworkAdKind::Rewarded ||
                    showing_->ad->kind_ == NetworkAdKind::RewardedInterstitial;
    view.closeRequested = showing_->closeRequested;
    return view;
}

void AdNetwork::RequestClose() {
    if (!showing_ || showing_->closeRequested) return;
    showing_->closeRequested = true;
    // The close takes over from the normal end timer. Completion is judged when the new timer
    // runs, so a close that lands at or after endsAt still earns the reward.
    ctx_.Cancel(showing_->endTimer);
    showing_->endTimer = After(0, [this] { EndShow(showing_ && ctx_.Now() >= showing_->endsAt); });
}

void AdNetwork::CompleteShowing() {
    EndShow(true);
}

void AdNetwork::ClickShowing() {
    if (!showing_) return;
    // Reports the click without ending the show.
    Deliver([ad = showing_->ad] { ad->OnClicked.Invoke(); });
}

std::vector<VisibleBanner> AdNetwork::VisibleBanners() const {
    std::vector<VisibleBanner> out;
    for (const auto& weak : banners_) {
        // Locking keeps the view alive while its fields are read; released views are skipped here
        // and stay listed until the next creation.
        const auto view = weak.lock();
        if (!view || !view->IsVisible()) continue;
        out.push_back({"fallback", NetworkAdKindKey(view->Kind()), view->adUnitId_, view->position_,
                       view->size_.width, view->size_.height});
    }
    return out;
}

// --- app state

void AdNetwork::NotifyAppPaused(bool paused) {
    const AppState state = paused ? AppState::Background : AppState::Foreground;
    // Sent on each call, with no check for a repeated state.
    Deliver([this, state] { OnAppStateChanged.Invoke(state); });
}

void AdNetwork::OpenAdInspector(std::function<void(const std::optional<AdError>&)> done) {
    // No inspector is opened; the callback is told at the next delivery that there was no error.
    Deliver([done = std::move(done)] {
        if (done) done(std::nullopt);
    });
}

}  // namespace engine::sdk
