/*
 * Declares the two event types behind the profile screen, each with static senders that fill a
 * private shared instance and trigger it.
 */
#pragma once

#include <cstdint>

#include "framework/kits/Gender.h"
#include "framework/kits/KvUserDataStr.h"

enum class KvUserDataEvents : int32_t { SaveData = 0, CheckSubmitButtonInteraction = 1 };

// Requests to the profile screen.
struct KvUserDataEvent {
    KvUserDataEvents Event = KvUserDataEvents::SaveData;
    // Meaningful only with SaveData; CheckSubmitButtonInteraction does not fill it.
    KvUserDataStr UserData;

    static void SaveData(KvUserDataStr userData);
    static void CheckSubmitButtonInteraction();

private:
    static KvUserDataEvent _e;
};

// The gender picked on the profile screen.
struct KvGenderSelectionEvent {
    Gender SelectedGender = Gender::None;

    static void SelectGender(Gender gender);

private:
    static KvGenderSelectionEvent _e;
};
