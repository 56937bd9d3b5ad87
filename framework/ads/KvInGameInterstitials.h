#pragma once

#include <optional>

#include "core/base/KvPersistentSingleton.h"
#include "core/events/IKvEventListener.h"
#include "framework/ads/KvInGameInterstitialEvent.h"

// Asks for an in-game interstitial every InGameInterstitialTimeThreshold seconds of game time spent
// in a level in progress. Leaving the level state resets the count; a pause while the ads layer is
// not ready or in-game ads are off keeps it.
class KvInGameInterstitials : public KvPersistentSingleton<KvInGameInterstitials>,
                              public Korvane::Tools::Events::IKvEventListener<KvInGameInterstitialEvent> {
public:
    static constexpr int kProgressState = 2;

    void OnDisable() override;
    void OnStart() override;
    void OnKvEvent(KvInGameInterstitialEvent kvEventData) override;
    void OnEnable() override;
    void OnUpdate() override;
    virtual void ResetTime() { _timeElapsed = 0.0f; }
    void ShowInterstitialAd();

    // One frame of counting: `levelState` is the scene's level-manager state, or none without one.
    void Tick(std::optional<int> levelState, float dt);
    float TimeElapsed() const { return _timeElapsed; }

protected:
    // The state of the scene's level manager, or none when the scene has none.
    virtual std::optional<int> LevelState() const;

private:
    float _timeElapsed = 0.0f;
};
