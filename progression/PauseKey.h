#pragma once

#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"

// The keyboard's way to the pause panel, for a desktop player whose mouse is held by the look: the
// key presses the first of `buttons` that a tap at its centre would reach (shown, interactable and not
// covered), so it opens the panel, closes it again, and does nothing while an overlay hides both.
class PauseKey : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<PauseKey>& r);

    void OnUpdate() override;

    std::string key = "escape";
    std::vector<engine::Ref<engine::Button>> buttons;

private:
    static bool Reachable(const engine::Button& button);
};
