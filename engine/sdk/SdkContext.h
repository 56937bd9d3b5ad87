#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/sdk/SdkSettings.h"

namespace engine::sdk {

// What every SDK stand-in shares: the settings, the SDK clock and its timers, the way callbacks reach
// the main thread, reachability, the data folder and a seeded random stream of its own (so fills never
// disturb the game's randomness). Time only moves through Tick, which the engine calls once per frame
// with the frame's real (unscaled) seconds; nothing here sleeps or reads the wall clock.
class SdkContext {
public:
    using Work = std::function<void()>;
    using Poster = std::function<void(Work)>;
    using TimerId = uint64_t;

    SdkContext(SdkSettings settings, Poster postToMainThread);
    SdkContext(const SdkContext&) = delete;
    SdkContext& operator=(const SdkContext&) = delete;

    const SdkSettings& Settings() const { return settings_; }
    // Tests tune latencies and fills here before the stand-ins use them.
    SdkSettings& MutableSettings() { return settings_; }

    // Advances the SDK clock and runs the timers that fall due, in due order. A timer started by another
    // timer with no delay runs on the next tick.
    void Tick(float realSeconds);
    double Now() const { return now_; }
    // Wall-clock milliseconds since 1970 UTC at the current SDK time.
    int64_t NowEpochMs() const;

    TimerId After(double seconds, Work work, const void* owner);
    void Cancel(TimerId id);
    void CancelOwner(const void* owner);
    bool IsPending(TimerId id) const;
    // Seconds until the timer is due; 0 when it is not pending.
    double Remaining(TimerId id) const;

    // Hands work to the main thread (the engine's main-thread queue).
    void Post(Work work) const;

    bool IsOnline() const;
    // Forces the SDKs offline regardless of the platform's reachability.
    void SetOffline(bool offline) { forcedOffline_ = offline; }
    void SetReachability(std::function<bool()> reachable) { reachable_ = std::move(reachable); }

    const std::string& AssetsDir() const { return assetsDir_; }
    void SetAssetsDir(std::string dir) { assetsDir_ = std::move(dir); }
    // Folder for the analytics and attribution logs; empty means the logs are not written.
    const std::string& DataDir() const { return dataDir_; }
    void SetDataDir(std::string dir) { dataDir_ = std::move(dir); }

    // Opens a store page or other address outside the app.
    void OpenUrl(const std::string& url) const;
    void SetUrlOpener(std::function<void(const std::string&)> opener) { urlOpener_ = std::move(opener); }

    // True with probability p (p <= 0 never, p >= 1 always), from the SDKs' seeded stream.
    bool Chance(double p);
    uint64_t NextRandom();

private:
    struct Timer {
        TimerId id;
        double due;
        Work work;
        const void* owner;
    };

    SdkSettings settings_;
    Poster post_;
    double now_ = 0;
    std::vector<Timer> timers_;
    TimerId lastTimer_ = 0;
    bool forcedOffline_ = false;
    std::function<bool()> reachable_;
    std::string assetsDir_;
    std::string dataDir_;
    std::function<void(const std::string&)> urlOpener_;
    uint64_t randomState_;
};

}  // namespace engine::sdk
