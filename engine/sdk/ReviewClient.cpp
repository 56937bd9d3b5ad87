/*
 * Simulates an in-app review service in two steps: a request issues a numbered ReviewInfo, and a
 * launch spends it. The counters lastIssued_ and lastUsed_ bound the ids that can still be
 * launched. Outcomes arrive through callbacks after the configured delays, and the store page is a
 * separate, immediate route.
 */
#include "engine/sdk/ReviewClient.h"

namespace engine::sdk {

ReviewClient::ReviewClient(SdkContext& ctx)
    : SdkService(ctx),
      failRequest_(ctx.Settings().review.failRequest),
      failLaunch_(ctx.Settings().review.failLaunch) {}

ReviewClient::~ReviewClient() = default;

void ReviewClient::RequestReviewFlow(std::function<void(std::optional<ReviewInfo>, ReviewErrorCode)> done) {
    After(ctx_.Settings().review.requestSeconds, [this, done = std::move(done)] {
        std::optional<ReviewInfo> info;
        ReviewErrorCode code = ReviewErrorCode::NoError;
        // Checked when the delay ends. Being offline wins over the configured failure, and neither
        // uses up an id.
        if (!ctx_.IsOnline())
            code = ReviewErrorCode::NetworkError;
        else if (failRequest_)
            code = ReviewErrorCode::ServiceUnavailable;
        else
            info = ReviewInfo{++lastIssued_};
        Deliver([done, info, code] {
            if (done) done(info, code);
        });
    });
}

void ReviewClient::LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> done) {
    ReviewErrorCode refused = ReviewErrorCode::NoError;
    // Information is issued in increasing ids and each launch consumes its id and every older one.
    if (info.id <= lastUsed_ || info.id > lastIssued_)
        refused = ReviewErrorCode::InvalidRequest;
    else
        lastUsed_ = info.id;
    // After ids 1 to 3 are issued, launching 2 leaves only 3 usable; a default id of 0 is refused
    // too. Refusals skip the launch delay, while an accepted id stays spent even if the launch
    // then fails.
    if (refused != ReviewErrorCode::NoError) {
        Deliver([done = std::move(done), refused] {
            if (done) done(refused);
        });
        return;
    }
    After(ctx_.Settings().review.launchSeconds, [this, done = std::move(done)] {
        const ReviewErrorCode code =
            failLaunch_ ? ReviewErrorCode::ServiceUnavailable : ReviewErrorCode::NoError;
        if (code == ReviewErrorCode::NoError) ++flowsShown_;
        Deliver([done, code] {
            if (done) done(code);
        });
    });
}

std::string ReviewClient::StorePageUrl(const std::string& applicationId) const {
    std::string url = ctx_.Settings().review.storeUrl;
    const std::string token = "{id}";
    // Only the first token is replaced; an address without one is returned unchanged.
    if (const auto at = url.find(token); at != std::string::npos)
        url.replace(at, token.size(), applicationId);
    return url;
}

void ReviewClient::OpenStorePage(const std::string& applicationId) {
    ctx_.OpenUrl(StorePageUrl(applicationId));
}

}  // namespace engine::sdk
