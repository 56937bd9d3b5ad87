/*
 * Fetches a review info object at start and spends it on one launch; both steps are routines that
 * check a shared result once per frame. AskForReview and RateAndReview do the same: they start
 * LaunchReview, which uses the stored info or requests it again with `force` set. The store page
 * opens when a forced request or a launch fails.
 */
#include "services/review/Zq_ReviewManager.h"

#include <memory>

#include "engine/platform/Platform.h"
#include "engine/sdk/SdkModule.h"

using engine::sdk::ReviewErrorCode;
using engine::sdk::ReviewInfo;

void Zq_ReviewManager::Reflect(engine::TypeBuilder<Zq_ReviewManager>& r) {
    r.Field("showReviewAtLevel", &Zq_ReviewManager::showReviewAtLevel);
    r.Field("appleAppID", &Zq_ReviewManager::appleAppID);
    r.Method("AskForReview", &Zq_ReviewManager::AskForReview);
    r.Method("RateAndReview", &Zq_ReviewManager::RateAndReview);
    r.Method("DirectlyOpen", &Zq_ReviewManager::DirectlyOpen);
}

void Zq_ReviewManager::OnStart() {
    _requestHandle = StartRoutine(InitReview(false));
}

void Zq_ReviewManager::AskForReview() {
    StartRoutine(LaunchReview());
}
void Zq_ReviewManager::RateAndReview() {
    StartRoutine(LaunchReview());
}

engine::Routine Zq_ReviewManager::InitReview(bool force) {
    if (!_reviewManager) _reviewManager = &engine::SdkModule::Get().Review();
    struct Result {
        bool done = false;
        std::optional<ReviewInfo> info;
        ReviewErrorCode error = ReviewErrorCode::NoError;
    };
    // The callback shares ownership of the result, so it can still write there if this routine has
    // been stopped in the meantime.
    auto result = std::make_shared<Result>();
    _reviewManager->RequestReviewFlow([result](std::optional<ReviewInfo> info, ReviewErrorCode error) {
        result->info = info;
        result->error = error;
        result->done = true;
    });
    while (!result->done) co_await engine::NextFrame{};
    // A failed request at start stays silent and leaves the info empty, which makes the next
    // launch ask again.
    if (result->error == ReviewErrorCode::NoError && result->info) {
        _playReviewInfo = result->info;
    } else if (force) {
        DirectlyOpen();
    }
}

engine::Routine Zq_ReviewManager::LaunchReview() {
    if (!_playReviewInfo) {
        // The request from OnStart may still be waiting; stopping it leaves the forced one as the
        // one that fills the info.
        StopRoutine(_requestHandle);
        co_await InitReview(true);
        // The forced request has already opened the store page by now.
        if (!_playReviewInfo) co_return;
    }
    auto done = std::make_shared<bool>(false);
    auto error = std::make_shared<ReviewErrorCode>(ReviewErrorCode::NoError);
    _reviewManager->LaunchReviewFlow(*_playReviewInfo, [done, error](ReviewErrorCode code) {
        *error = code;
        *done = true;
    });
    while (!*done) co_await engine::NextFrame{};
    // Information is used up by a launch; the next launch asks for new.
    _playReviewInfo.reset();
    if (*error != ReviewErrorCode::NoError) DirectlyOpen();
}

void Zq_ReviewManager::DirectlyOpen() {
    engine::SdkModule::Get().Review().OpenStorePage(engine::Platform::applicationIdentifier());
}

HC_REGISTER_TYPE(Zq_ReviewManager, engine::Behaviour)
