#pragma once

#include <memory>
#include <utility>

#include "engine/sdk/SdkContext.h"

namespace engine::sdk {

// Base of the stand-ins: timers and main-thread deliveries that die with the stand-in, so nothing
// queued ever reaches a destroyed SDK object.
class SdkService {
public:
    SdkService(const SdkService&) = delete;
    SdkService& operator=(const SdkService&) = delete;

    SdkContext& Context() const { return ctx_; }

protected:
    explicit SdkService(SdkContext& ctx) : ctx_(ctx), alive_(std::make_shared<int>(0)) {}
    ~SdkService() { ctx_.CancelOwner(this); }

    SdkContext::TimerId After(double seconds, SdkContext::Work work) {
        return ctx_.After(seconds, std::move(work), this);
    }
    void Deliver(SdkContext::Work work) {
        ctx_.Post([alive = std::weak_ptr<int>(alive_), work = std::move(work)] {
            if (alive.lock()) work();
        });
    }

    SdkContext& ctx_;

private:
    std::shared_ptr<int> alive_;
};

}  // namespace engine::sdk
