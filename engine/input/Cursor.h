#pragma once

namespace engine {

enum class CursorLockMode { None = 0, Locked = 1, Confined = 2 };

// The system pointer as the game wants it. On desktop a locked cursor captures the mouse for looking
// around (relative motion, pointer held at the screen centre); headless runs only keep the values.
// Each engine starts unlocked and visible; with no engine running reads give those and writes are
// ignored.
class Cursor {
public:
    static CursorLockMode lockState();
    static void SetLockState(CursorLockMode mode);
    static bool visible();
    static void SetVisible(bool visible);
};

}  // namespace engine
