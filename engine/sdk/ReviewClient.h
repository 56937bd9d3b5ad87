#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/sdk/SdkService.h"

namespace engine::sdk {

enum class ReviewErrorCode : int {
    NoError = 0,
    ServiceUnavailable = 1,
    NetworkError = 2,
    InvalidRequest = 3
};

// What a successful review request hands back; one launch uses it up.
struct ReviewInfo {
    int64_t id = 0;
};

// Stand-in for the store's in-app review service. The store page fallback opens through the
// platform bridge; its address comes from the settings (review.storeUrl, "{id}" replaced).
class ReviewClient : public SdkService {
public:
    explicit ReviewClient(SdkContext& ctx);
    ~ReviewClient();

    // Completes with review information, or none and an error (offline, or the configured failure).
    void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>, ReviewErrorCode)> done);
    // Completes once the flow closes; information that was already used or never issued is refused.
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> done);

    std::string StorePageUrl(const std::string& applicationId) const;
    void OpenStorePage(const std::string& applicationId);

    // Test controls and what happened.
    void SetFailRequest(bool fail) { failRequest_ = fail; }
    void SetFailLaunch(bool fail) { failLaunch_ = fail; }
    int FlowsShown() const { return flowsShown_; }

private:
    bool failRequest_;
    bool failLaunch_;
    int64_t lastIssued_ = 0;
    int64_t lastUsed_ = 0;
    int flowsShown_ = 0;
};

}  // namespace engine::sdk
