#pragma once

#include <cstdint>

enum class KvFadePanelEvents : uint8_t { FadeIn = 0, FadeOut = 1 };

// Covers (fade in) or uncovers (fade out) the screen with the fade panel.
struct KvFadePanelEvent {
    KvFadePanelEvents Event{};
    bool FadeImmediately = false;

    static void FadeIn(bool fadeImmediately);
    static void FadeOut(bool fadeImmediately);

private:
    static KvFadePanelEvent _e;
};
