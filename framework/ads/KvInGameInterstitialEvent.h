/*
 * Defines an event with one kind and no further payload, heard by KvInGameInterstitials.
 */
#pragma once

#include <cstdint>

enum class KvInGameInterstitialEvents : uint8_t { ResetTime = 0 };

// Restarts the in-game interstitial count.
struct KvInGameInterstitialEvent {
    KvInGameInterstitialEvents Event{};

    static void ResetTime();

private:
    static KvInGameInterstitialEvent _e;
};
