/*
 * Plays out the ad-mediation flow on timers, with no real ad server behind it. A full-screen unit
 * goes from Load through a timed FinishLoad to a ready slot; Show uses that slot up and fills the
 * single showing_ record, and EndShow clears it. Banner and rectangle views instead run their own
 * cycle of load, paid impression and refresh, driven by one timer per view. Fill, online state,
 * durations and payouts come from the SDK context and its settings, bent by the per-format test
 * controls. Game events are raised inside Deliver, so state is already updated when a handler
 * runs.
 */
#include "engine/sdk/AdMediation.h"

#include <algorithm>

#include "engine/sdk/SdkLog.h"

namespace engine::sdk {

// Also serves as the message text in FailDisplay. The switch has no default case; Unspecified and
// values outside the enum reach the final return.
const char* MediationErrorCodeName(MediationErrorCode code) {
    switch (code) {
        case MediationErrorCode::NoFill:
            return "NoFill";
        case MediationErrorCode::NetworkError:
            return "NetworkError";
        case MediationErrorCode::NotInitialized:
            return "NotInitialized";
        case MediationErrorCode::AdNotReady:
            return "AdNotReady";
        case MediationErrorCode::DisplayFailed:
            return "DisplayFailed";
        case MediationErrorCode::AlreadyShowing:
            return "AlreadyShowing";
        case MediationErrorCode::Unspecified:
            break;
    }
    return "Unspecified";
}

namespace {

MediationErrorInfo Error(MediationErrorCode code, std::string message) {
    return {code, std::move(message)};
}

}  // namespace

AdMediation::AdMediation(SdkContext& ctx) : SdkService(ctx) {}

AdMediation::~AdMediation() = default;

const std::string& AdMediation::PlatformName() const {
    return ctx_.Settings().mediation.platformName;
}

const MediationFormatSettings& AdMediation::FormatSettings(AdFormat format) const {
    return ctx_.Settings().mediation.Format(format);
}

// Indexing creates an Idle slot on first use of a unit, so callers never have to check for a
// missing one. The same unit id under two formats gives two separate slots.
AdMediation::Slot& AdMediation::SlotFor(AdFormat format, const std::string& adUnitId) {
    return slots_[static_cast<int>(format)][adUnitId];
}

void AdMediation::Initialize(const std::string& sdkKey) {
    // Repeated calls are dropped both during and after the first, so OnInitialized fires once.
    if (initialized_ || initializing_) return;
    if (sdkKey.empty()) SdkLogWarn("mediation: initialising without an SDK key");
    initializing_ = true;
    After(ctx_.Settings().mediation.initSeconds, [this] {
        // The flags change before the event is queued, so an OnInitialized handler can call Load
        // straight away and be accepted.
        initializing_ = false;
        initialized_ = true;
        Deliver([this] { OnInitialized.Invoke(MediationInitStatus{true, {}}); });
    });
}

// --- full-screen formats

namespace {

bool IsFullScreen(AdFormat f) {
    return f == AdFormat::Interstitial || f == AdFormat::Rewarded || f == AdFormat::AppOpen;
}

}  // namespace

void AdMediation::Load(AdFormat format, const std::string& adUnitId) {
    if (!IsFullScreen(format)) {
        SdkLogWarn("mediation: Load is for full-screen formats; banners load when created");
        return;
    }
    Slot& slot = SlotFor(format, adUnitId);
    // The slot stays Idle here, so the same unit can simply be loaded again once initialisation is
    // done.
    if (!initialized_) {
        Deliver([this, format, adUnitId] {
            Callbacks(format).OnLoadFailed.Invoke(
                adUnitId, Error(MediationErrorCode::NotInitialized, "the SDK is not initialised"));
        });
        return;
    }
    if (slot.state == LoadState::Loading) return;
    if (slot.state == LoadState::Ready) {
        // Info is copied into the callback, because the slot may be shown and refilled before the
        // callback runs.
        Deliver([this, format, adUnitId, info = slot.info] {
            Callbacks(format).OnLoaded.Invoke(adUnitId, info);
        });
        return;
    }
    slot.state = LoadState::Loading;
    After(FormatSettings(format).loadSeconds, [this, format, adUnitId] { FinishLoad(format, adUnitId); });
}

// Returns nothing when the load fills. Offline is checked first and makes no chance draw. Online,
// the draw happens before forceNoFill is looked at, so switching that control does not change how
// many draws are made.
std::optional<MediationErrorInfo> AdMediation::FillError(AdFormat format) {
    if (!ctx_.IsOnline()) return Error(MediationErrorCode::NetworkError, "no internet connection");
    const bool filled = ctx_.Chance(FormatSettings(format).fill);
    if (Controls(format).forceNoFill || !filled) return Error(MediationErrorCode::NoFill, "no fill");
    return std::nullopt;
}

AdInfo AdMediation::MakeInfo(AdFormat format, const std::string& adUnitId) {
    const auto& fs = FormatSettings(format);
    // The counter is per format, shared by all its ad units, and moves only on a successful fill.
    // With two networks, fills 0, 1 and 2 take networks 0, 1 and 0, and their creative ids end in
    // 1, 2 and 3.
    const int n = fills_[static_cast<int>(format)]++;
    AdInfo info;
    info.adUnitId = adUnitId;
    info.format = fs.formatName;
    info.networkName = fs.networks.empty() ? PlatformName() : fs.networks[n % fs.networks.size()];
    info.networkPlacement = info.networkName + "-placement";
    info.creativeId = std::string(AdFormatKey(format)) + "-creative-" + std::to_string(n + 1);
    info.revenue = fs.revenueUsd;
    return info;
}

void AdMediation::FinishLoad(AdFormat format, const std::string& adUnitId) {
    Slot& slot = SlotFor(format, adUnitId);
    if (auto error = FillError(format)) {
        // Going back to Idle is what allows a retry; a slot left in Loading would make Load return
        // early from then on.
        slot.state = LoadState::Idle;
        Deliver([this, format, adUnitId, e = *error] { Callbacks(format).OnLoadFailed.Invoke(adUnitId, e); });
        return;
    }
    slot.state = LoadState::Ready;
    slot.info = MakeInfo(format, adUnitId);
    Deliver(
        [this, format, adUnitId, info = slot.info] { Callbacks(format).OnLoaded.Invoke(adUnitId, info); });
}

bool AdMediation::IsReady(AdFormat format, const std::string& adUnitId) const {
    const auto& slots = slots_[static_cast<int>(format)];
    // Uses find rather than SlotFor, so asking about an unknown unit does not create a slot.
    const auto it = slots.find(adUnitId);
    return initialized_ && it != slots.end() && it->second.state == LoadState::Ready;
}

void AdMediation::FailDisplay(AdFormat format, const std::string& adUnitId, MediationErrorCode code,
                              const AdInfo& info) {
    Deliver([this, format, adUnitId, code, info] {
        Callbacks(format).OnDisplayFailed.Invoke(adUnitId, Error(code, MediationErrorCodeName(code)), info);
    });
}

// Checks run from readiness to the screen being free to the forced failure, and each refusal ends
// in OnDisplayFailed. A unit refused because another ad is showing keeps its Ready slot and can be
// shown later.
void AdMediation::Show(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    if (!IsFullScreen(format)) {
        SdkLogWarn("mediation: Show is for full-screen formats; use ShowView");
        return;
    }
    if (!IsReady(format, adUnitId)) {
        // No creative was loaded, so the info carries just the unit and the format name.
        AdInfo info;
        info.adUnitId = adUnitId;
        info.format = FormatSettings(format).formatName;
        FailDisplay(format, adUnitId, MediationErrorCode::AdNotReady, info);
        return;
    }
    Slot& slot = SlotFor(format, adUnitId);
    AdInfo info = slot.info;
    info.placement = placement;
    if (showing_) {
        FailDisplay(format, adUnitId, MediationErrorCode::AlreadyShowing, info);
        return;
    }
    // One load pays for one show. The slot is emptied before the forced failure below, so a failed
    // display also needs a new load, and the game may load the next ad while this one is still on
    // screen.
    slot.state = LoadState::Idle;
    if (Controls(format).failDisplay) {
        FailDisplay(format, adUnitId, MediationErrorCode::DisplayFailed, info);
        return;
    }
    const double length = FormatSettings(format).showSeconds;
    const bool early = Controls(format).closeEarly;
    // The early close never outlasts the ad: with an early close of 5 seconds, a 30 second ad ends
    // after 5 and a 3 second ad after 3.
    const double seconds =
        early ? std::min<double>(ctx_.Settings().mediation.earlyCloseSeconds, length) : length;
    // endsAt uses the full length even when closeEarly shortens the timer, so the remaining time
    // counts towards the real end of the ad.
    showing_ = ShowState{format, adUnitId, info, 0, ctx_.Now() + length, false};
    showing_->endTimer = After(seconds, [this, early] { EndShow(!early); });
    Deliver([this, format, adUnitId, info] {
        Callbacks(format).OnDisplayed.Invoke(adUnitId, info);
        Callbacks(format).OnRevenuePaid.Invoke(adUnitId, info);
    });
}

// Shared end of every show: the timer, the close button and CompleteShowing all come here. The
// empty check makes a late or repeated call harmless.
void AdMediation::EndShow(bool completed) {
    if (!showing_) return;
    ShowState show = std::move(*showing_);
    // Cleared before the callbacks are queued, so an OnHidden handler can start the next Show
    // without getting AlreadyShowing.
    showing_.reset();
    // When CompleteShowing ends the ad ahead of time, a timer left running would later end
    // whichever ad is showing by then.
    ctx_.Cancel(show.endTimer);
    const auto& fs = FormatSettings(show.format);
    const bool rewarded = completed && show.format == AdFormat::Rewarded;
    Deliver([this, show, rewarded, reward = MediationReward{fs.rewardLabel, fs.rewardAmount}] {
        auto& cb = Callbacks(show.format);
        // The reward comes before OnHidden, so a game that resumes on hidden already knows whether
        // it was earned.
        if (rewarded) cb.OnRewardReceived.Invoke(show.adUnitId, reward, show.info);
        cb.OnHidden.Invoke(show.adUnitId, show.info);
    });
}

std::optional<ShowingAd> AdMediation::Showing() const {
    if (!showing_) return std::nullopt;
    ShowingAd view;
    view.network = "mediation";
    view.format = showing_->info.format;
    view.adUnitId = showing_->adUnitId;
    view.remainingSeconds = static_cast<float>(std::max(0.0, showing_->endsAt - ctx_.Now()));
    view.rewarded = showing_->format == AdFormat::Rewarded;
    view.closeRequested = showing_->closeRequested;
    return view;
}

void AdMediation::RequestClose() {
    if (!showing_ || showing_->closeRequested) return;
    showing_->closeRequested = true;
    ctx_.Cancel(showing_->endTimer);
    // Whether the ad counts as completed is decided when this timer runs, not when close was
    // pressed. With endsAt at 130, a close handled at 112 gives no reward, while one handled at
    // 130 does.
    showing_->endTimer = After(0, [this] { EndShow(showing_ && ctx_.Now() >= showing_->endsAt); });
}

void AdMediation::CompleteShowing() {
    // Counts as completed even when closeEarly is set, so a rewarded ad pays out.
    EndShow(true);
}

void AdMediation::ClickShowing() {
    if (!showing_) return;
    Deliver([this, format = showing_->format, adUnitId = showing_->adUnitId, info = showing_->info] {
        Callbacks(format).OnClicked.Invoke(adUnitId, info);
    });
}

// --- banners and medium rectangles

void AdMediation::CreateView(AdFormat format, const std::string& adUnitId, AdPosition position) {
    if (IsFullScreen(format)) {
        SdkLogWarn("mediation: CreateView is for banners and medium rectangles");
        return;
    }
    // The entry may already exist, made by a ShowView that came first; its showRequested flag is
    // kept. A second create of the same unit returns below and leaves the first format and
    // position in place.
    View& view = views_[adUnitId];
    if (view.created) return;
    view.format = format;
    view.position = position;
    view.created = true;
    LoadView(adUnitId);
}

void AdMediation::LoadView(const std::string& adUnitId) {
    View& view = views_[adUnitId];
    if (!initialized_) {
        Deliver([this, format = view.format, adUnitId] {
            Callbacks(format).OnLoadFailed.Invoke(
                adUnitId, Error(MediationErrorCode::NotInitialized, "the SDK is not initialised"));
        });
        // A view created before initialisation keeps retrying by itself, reporting a failure each
        // time. The floor of one second stops a refresh setting of 0 from retrying on every tick.
        const double retry = std::max(1.0f, FormatSettings(view.format).refreshSeconds);
        view.timer = After(retry, [this, adUnitId] { LoadView(adUnitId); });
        return;
    }
    view.loading = true;
    // The same timer field holds the load, the retry and the refresh in turn, so DestroyView has
    // just one timer to cancel.
    view.timer =
        After(FormatSettings(view.format).loadSeconds, [this, adUnitId] { FinishViewLoad(adUnitId); });
}

void AdMediation::FinishViewLoad(const std::string& adUnitId) {
    View& view = views_[adUnitId];
    view.loading = false;
    const AdFormat format = view.format;
    const double refresh = std::max(1.0f, FormatSettings(format).refreshSeconds);
    if (auto error = FillError(format)) {
        Deliver([this, format, adUnitId, e = *error] { Callbacks(format).OnLoadFailed.Invoke(adUnitId, e); });
        // Retries whether or not the view is visible. A failed refresh leaves loaded and info
        // alone, so the earlier creative stays up.
        view.timer = After(refresh, [this, adUnitId] { LoadView(adUnitId); });
        return;
    }
    view.loaded = true;
    view.info = MakeInfo(format, adUnitId);
    Deliver(
        [this, format, adUnitId, info = view.info] { Callbacks(format).OnLoaded.Invoke(adUnitId, info); });
    // A hidden view gets no timer here; its cycle resumes from SetVisible.
    if (IsVisible(view)) PayViewImpression(adUnitId);
}

// A visible creative pays once, then the view refreshes; a hidden view waits for its next show.
void AdMediation::PayViewImpression(const std::string& adUnitId) {
    View& view = views_[adUnitId];
    Deliver([this, format = view.format, adUnitId, info = view.info] {
        Callbacks(format).OnRevenuePaid.Invoke(adUnitId, info);
    });
    const double refresh = std::max(1.0f, FormatSettings(view.format).refreshSeconds);
    view.timer = After(refresh, [this, adUnitId] {
        // Visibility is checked when the refresh falls due, so a view hidden by then stops loading
        // instead of fetching creatives nobody sees.
        if (IsVisible(views_[adUnitId])) LoadView(adUnitId);
    });
}

void AdMediation::SetVisible(const std::string& adUnitId, bool visible) {
    View& view = views_[adUnitId];
    const bool was = IsVisible(view);
    view.showRequested = visible;
    // The pending timer marks an impression already paid. Paid at 0 with a 30 second refresh, a
    // view hidden at 10 and shown at 12 is not paid again; it reloads at 30.
    if (!was && IsVisible(view) && !ctx_.IsPending(view.timer)) PayViewImpression(adUnitId);
}

void AdMediation::DestroyView(const std::string& adUnitId) {
    const auto it = views_.find(adUnitId);
    if (it == views_.end()) return;
    // Must come before the erase: LoadView and FinishViewLoad look the unit up by indexing, so a
    // surviving timer would bring the entry back. The show request goes with the entry, so a
    // recreated view has to be shown again.
    ctx_.Cancel(it->second.timer);
    views_.erase(it);
}

void AdMediation::ClickBanner(const std::string& adUnitId) {
    const auto it = views_.find(adUnitId);
    if (it == views_.end() || !IsVisible(it->second)) return;
    Deliver([this, format = it->second.format, adUnitId, info = it->second.info] {
        Callbacks(format).OnClicked.Invoke(adUnitId, info);
    });
}

std::vector<VisibleBanner> AdMediation::VisibleBanners() const {
    std::vector<VisibleBanner> out;
    for (const auto& [unit, view] : views_) {
        if (!IsVisible(view)) continue;
        // The size follows from the format alone: 300 by 250 for a medium rectangle, 320 by 50
        // otherwise.
        const bool mrec = view.format == AdFormat::MRec;
        out.push_back(
            {"mediation", view.info.format, unit, view.position, mrec ? 300 : 320, mrec ? 250 : 50});
    }
    return out;
}

}  // namespace engine::sdk
