/*
 * Unlocks the cursor on enable and restores the remembered mode on disable, once no other enabled
 * instance is left.
 */
#include "services/ui/FreeCursorWhileShown.h"

#include "engine/object/Behaviour.h"
#include "engine/object/Objects.h"

FreeCursorWhileShown* FreeCursorWhileShown::OtherShown() const {
    for (FreeCursorWhileShown* other : engine::FindObjectsOfType<FreeCursorWhileShown>())
        if (other != this && other->isActiveAndEnabled()) return other;
    return nullptr;
}

void FreeCursorWhileShown::OnEnable() {
    FreeCursorWhileShown* other = OtherShown();
    // The live state is already None under an open panel, so the second panel copies the first
    // one's remembered mode instead.
    _before = other ? other->_before : engine::Cursor::lockState();
    engine::Cursor::SetLockState(engine::CursorLockMode::None);
}

void FreeCursorWhileShown::OnDisable() {
    if (!OtherShown()) engine::Cursor::SetLockState(_before);
}

HC_REGISTER_TYPE(FreeCursorWhileShown, engine::Behaviour)
