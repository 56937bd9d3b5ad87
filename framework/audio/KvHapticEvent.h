/*
 * Defines the haptics event and its three kinds: a request to play, a request to store the switch,
 * and a notice of its new state.
 */
#pragma once

#include <cstdint>

// Passed to the haptics library unchanged, as its preset number.
enum class KvHapticsPresetType : int32_t {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = -1,
};

enum class KvHapticEvents : int32_t { PlayHaptics = 0, SetHapticsOnStatus = 1, OnStateChange = 2 };

struct KvHapticEvent {
    KvHapticEvents Event{};
    // Starts as 0, which is Selection and not None.
    KvHapticsPresetType Pattern{};
    bool IsOn = false;

    static void PlayHaptics(KvHapticsPresetType pattern);
    static void SetHapticsOnStatus(bool isOn);
    static void OnStateChange(bool isOn);

private:
    static KvHapticEvent _e;
};
