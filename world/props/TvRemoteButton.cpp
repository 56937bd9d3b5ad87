/*
 * Links an interaction to a television event: the base class handles the press and each derived
 * button picks the event in SendCommand. The command goes out as soon as the press has been
 * started, without waiting for the animation to finish.
 */
#include "world/props/TvRemoteButton.h"

#include "world/props/TvRemoteButtonAnimation.h"
#include "world/props/TvScreenEvent.h"

void TvRemoteButton::Reflect(engine::TypeBuilder<TvRemoteButton>& /*r*/) {}

void TvRemoteButton::OnStart() {
    Interactable::OnStart();
    _animation = GetComponent<TvRemoteButtonAnimation>();
}

void TvRemoteButton::OnInteract() {
    Interactable::OnInteract();
    engine::Ref<TvRemoteButton> self(this);
    // The callback can run after the button is gone, hence the check. With no animation component
    // it runs at once, otherwise the button would never be re-armed.
    auto reArm = [self] {
        if (self) self->SetInteractCol(true);
    };
    if (_animation)
        _animation->Press(reArm);
    else
        reArm();
    SendCommand();
}

void TvRemoteChannelButton::Reflect(engine::TypeBuilder<TvRemoteChannelButton>& r) {
    r.Field("goToPreviousChannel", &TvRemoteChannelButton::goToPreviousChannel);
}

void TvRemoteChannelButton::SendCommand() { TvScreenEvent::SetChannel(goToPreviousChannel); }

void TvRemotePowerButton::Reflect(engine::TypeBuilder<TvRemotePowerButton>& /*r*/) {}

void TvRemotePowerButton::SendCommand() { TvScreenEvent::SetPower(); }

HC_REGISTER_TYPE(TvRemoteButton, Interactable)
HC_REGISTER_TYPE(TvRemoteChannelButton, TvRemoteButton)
HC_REGISTER_TYPE(TvRemotePowerButton, TvRemoteButton)
