/*
 * Runs a banner's cycle of load, payment and refresh on the network's timers. LoadAd schedules
 * FinishLoad, which queues the outcome and, when the view is visible, calls PayImpression; that
 * starts the refresh timer leading back to LoadAd. Load and refresh share timer_, so at most one
 * is pending. networkAlive_ tells whether the raw network_ pointer may still be used.
 */
#include "engine/sdk/BannerView.h"

#include <algorithm>

#include "engine/sdk/AdNetwork.h"

namespace engine::sdk {

BannerView::BannerView(AdNetwork& network, std::string adUnitId, AdSize size, AdPosition position)
    : network_(&network),
      networkAlive_(network.alive_),
      adUnitId_(std::move(adUnitId)),
      size_(size),
      position_(position) {}

BannerView::~BannerView() {
    if (NetworkAlive()) network_->ctx_.Cancel(timer_);
}

NetworkAdKind BannerView::Kind() const {
    switch (size_.type) {
        case AdSize::Type::MediumRectangle:
            return NetworkAdKind::MediumRectangle;
        case AdSize::Type::AnchoredAdaptive:
            return NetworkAdKind::AdaptiveBanner;
        case AdSize::Type::Standard:
            break;
    }
    return NetworkAdKind::Banner;
}

bool BannerView::IsVisible() const {
    return NetworkAlive() && !destroyed_ && loaded_ && !hidden_;
}

void BannerView::LoadAd(const AdRequest&) {
    if (!NetworkAlive() || destroyed_ || loading_) return;
    loading_ = true;
    // An explicit load replaces a waiting refresh, which would otherwise fire as well.
    network_->ctx_.Cancel(timer_);
    // The timer holds a weak reference, so a pending load doesn't keep a dropped view alive.
    const std::weak_ptr<BannerView> self = weak_from_this();
    timer_ = network_->After(network_->FormatSettings(Kind()).loadSeconds, [self] {
        if (auto view = self.lock()) view->FinishLoad();
    });
}

void BannerView::FinishLoad() {
    loading_ = false;
    auto self = shared_from_this();
    // A failure leaves loaded_ unchanged, so an earlier creative stays loaded.
    if (auto error = network_->LoadError(Kind())) {
        network_->Deliver([self, e = *error] { self->OnLoadFailed.Invoke(e); });
        return;
    }
    loaded_ = true;
    responseInfo_ = network_->Serve(Kind());
    network_->Deliver([self] { self->OnLoaded.Invoke(); });
    if (IsVisible()) PayImpression();
}

// A visible creative pays once; the next creative loads after the refresh period if still visible.
void BannerView::PayImpression() {
    auto self = shared_from_this();
    network_->Deliver([self, value = network_->PaidValue(Kind())] {
        self->OnImpression.Invoke();
        self->OnPaid.Invoke(value);
    });
    const std::weak_ptr<BannerView> weak = self;
    // A refresh setting below one second counts as one, so 0 can't cause back-to-back loads.
    const double refresh = std::max(1.0f, network_->FormatSettings(Kind()).refreshSeconds);
    timer_ = network_->After(refresh, [weak] {
        if (auto view = weak.lock(); view && view->IsVisible()) view->LoadAd(AdRequest{});
    });
}

void BannerView::Show() {
    if (!NetworkAlive() || destroyed_) return;
    const bool was = IsVisible();
    hidden_ = false;
    // A pending timer means a load that will pay by itself or a creative already paid for, so
    // hiding and showing again within the refresh period pays nothing extra.
    if (!was && IsVisible() && !network_->ctx_.IsPending(timer_)) PayImpression();
}

void BannerView::Hide() {
    hidden_ = true;
}

void BannerView::Destroy() {
    destroyed_ = true;
    loaded_ = false;
    if (NetworkAlive()) network_->ctx_.Cancel(timer_);
}

void BannerView::Click() {
    if (!IsVisible()) return;
    auto self = shared_from_this();
    network_->Deliver([self] { self->OnClicked.Invoke(); });
}

}  // namespace engine::sdk
