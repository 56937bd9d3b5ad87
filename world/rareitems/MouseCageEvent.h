#pragma once

#include <cstdint>

enum class MouseCageEvents : uint8_t { Activate = 0, OpenCage = 1, CloseCage = 2, AllRatsCaught = 3, DeActivate = 4 };

// The mouse cage's game on the bus: made available by its rental, opened by the start button,
// closed at the time-out or after the last catch, and taken away when the rental ends.
struct MouseCageEvent {
    MouseCageEvents Event{};

    static void Activate();
    static void OpenCage();
    static void CloseCage();
    static void AllRatsCaught();
    static void DeActivate();

private:
    static void Raise(MouseCageEvents kind);
    static MouseCageEvent _e;
};
