#pragma once

#include <optional>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/sdk/ReviewClient.h"
#include "engine/time/Routine.h"

// Wraps the store's in-app review flow; when it fails, the app's store page opens instead.
class Zq_ReviewManager : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<Zq_ReviewManager>& r);

    void OnStart() override;

    // Start the review flow (scene buttons; the rate-us panel on five stars).
    void AskForReview();
    void RateAndReview();

    engine::Routine LaunchReview();
    engine::Routine InitReview(bool force);
    void DirectlyOpen();

    bool HasReviewInfo() const { return _playReviewInfo.has_value(); }

    std::vector<int> showReviewAtLevel{2};
    double appleAppID = 0;

private:
    engine::sdk::ReviewClient* _reviewManager = nullptr;
    std::optional<engine::sdk::ReviewInfo> _playReviewInfo;
    engine::RoutineHandle _requestHandle;
};
