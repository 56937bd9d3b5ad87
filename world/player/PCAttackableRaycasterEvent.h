#pragma once

#include <cstdint>

enum class PCAttackableRaycasterEvents : uint8_t {
    SetActive = 0,
};

// Switches the bare-paw slap off while a weapon is held, and on again.
struct PCAttackableRaycasterEvent {
    PCAttackableRaycasterEvents Event{};
    bool Enable = false;

    static void SetActive(bool enable);

private:
    static PCAttackableRaycasterEvent _e;
};
