/*
 * A request record with static senders that fill one shared instance, so callers need not build
 * one themselves.
 */
#pragma once

#include <cstdint>

enum class KvCharacterSelectionUIEvents : int32_t { Enable = 0, Disable = 1 };

// Opens or closes the character selection window.
struct KvCharacterSelectionUIEvent {
    KvCharacterSelectionUIEvents Event{};

    static void EnableCharacterSelectionPanel();
    static void DisableCharacterSelectionPanel();

private:
    static KvCharacterSelectionUIEvent _e;
};
