#pragma once

#include "engine/input/Cursor.h"

// While a mini-game panel is up the desktop mouse must reach its buttons, so the panel frees the
// cursor the look holds and gives back what it found when it goes.
class PanelCursor {
public:
    void Free() {
        if (_held) return;
        _held = true;
        _before = engine::Cursor::lockState();
        engine::Cursor::SetLockState(engine::CursorLockMode::None);
    }
    void Restore() {
        if (!_held) return;
        _held = false;
        engine::Cursor::SetLockState(_before);
    }

private:
    bool _held = false;
    engine::CursorLockMode _before = engine::CursorLockMode::None;
};
