#pragma once

#include <string>

#include "engine/sdk/SdkEvent.h"

namespace engine::sdk {

// Why a mediation load or show failed.
enum class MediationErrorCode {
    Unspecified,
    NoFill,
    NetworkError,
    NotInitialized,
    AdNotReady,
    DisplayFailed,
    AlreadyShowing
};
const char* MediationErrorCodeName(MediationErrorCode code);

struct MediationErrorInfo {
    MediationErrorCode code = MediationErrorCode::Unspecified;
    std::string message;
};

// The ad-information record the mediation SDK hands to every callback of a filled advertisement.
struct AdInfo {
    std::string adUnitId;
    std::string format;  // the SDK's name of the format (settings: formatName)
    std::string networkName;
    std::string networkPlacement;
    std::string placement;  // the placement given to the show call
    std::string creativeId;
    double revenue = 0;  // US dollars for this impression
    std::string revenuePrecision = "exact";
};

struct MediationReward {
    std::string label;
    int amount = 0;
};

// Passed to the initialised callback.
struct MediationInitStatus {
    bool initialized = false;
    std::string countryCode;
};

// The callbacks of one format. Banners share one set (every banner unit raises it), as do medium
// rectangles; the rewarded set alone raises OnRewardReceived.
struct MediationAdCallbacks {
    SdkEvent<const std::string&, const AdInfo&> OnLoaded;
    SdkEvent<const std::string&, const MediationErrorInfo&> OnLoadFailed;
    SdkEvent<const std::string&, const AdInfo&> OnDisplayed;
    SdkEvent<const std::string&, const MediationErrorInfo&, const AdInfo&> OnDisplayFailed;
    SdkEvent<const std::string&, const AdInfo&> OnClicked;
    SdkEvent<const std::string&, const AdInfo&> OnHidden;
    SdkEvent<const std::string&, const AdInfo&> OnRevenuePaid;
    SdkEvent<const std::string&, const MediationReward&, const AdInfo&> OnRewardReceived;
};

// Test controls of one format; they stay set until cleared.
struct MediationAdControls {
    bool forceNoFill = false;
    bool failDisplay = false;
    // Shows end after the early-close seconds, before the reward.
    bool closeEarly = false;
};

}  // namespace engine::sdk
