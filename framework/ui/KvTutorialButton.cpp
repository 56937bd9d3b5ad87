/*
 * Sends a tutorial step event after the ordinary click broadcast, with buttonAction choosing the
 * direction.
 */
#include "framework/ui/KvTutorialButton.h"

#include <stdexcept>

#include "framework/flow/KvTutorialEvent.h"

void KvTutorialButton::Reflect(engine::TypeBuilder<KvTutorialButton>& r) {
    r.Field("buttonAction", &KvTutorialButton::buttonAction);
}

void KvTutorialButton::Execute() {
    KvUIButtonEvent::Triggered(this);
    switch (buttonAction) {
        case ButtonAction::Next:
            KvTutorialEvent::Next();
            return;
        case ButtonAction::Previous:
            KvTutorialEvent::Previous();
            return;
    }
    // Both named actions return above, so only a value outside the enum, such as 2, gets here; its
    // click has already been broadcast.
    throw std::out_of_range("tutorial button action " + std::to_string(static_cast<int>(buttonAction)));
}

HC_REGISTER_TYPE(KvTutorialButton, KvUIButton)
