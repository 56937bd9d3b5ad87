#pragma once

// The cage has closed: its start button can be pressed again.
struct MouseChaseInteractableEvent {
    static void Reset();

private:
    static MouseChaseInteractableEvent _e;
};
