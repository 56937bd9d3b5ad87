#pragma once

#include "engine/input/Cursor.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"

// Frees the desktop cursor while its object is shown, so the mouse can reach the panel's buttons
// even though the look holds it. Panels that overlap hand the cursor state on: the last one to
// close puts back what the first one found.
class FreeCursorWhileShown : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    FreeCursorWhileShown* OtherShown() const;

    engine::CursorLockMode _before = engine::CursorLockMode::None;
};
