/*
 * Gives each power button its effect: two raise an event for another component to act on, and the
 * speed button switches the movement boost on, then off when its duration completes. The free
 * uses, timer and video offer stay in the base class.
 */
#include "world/player/PowerButtons.h"

#include "world/player/PlayerMovementEvent.h"
#include "world/player/PowerPee.h"
#include "world/player/PowerPoop.h"

void PowerPeeButton::Reflect(engine::TypeBuilder<PowerPeeButton>& /*r*/) {}

void PowerPeeButton::OnGivePower() {
    PowerPeeEvent::Pee();
}

void PowerPoopButton::Reflect(engine::TypeBuilder<PowerPoopButton>& /*r*/) {}

void PowerPoopButton::OnGivePower() {
    PowerPoopEvent::Poop();
}

void PowerSpeedButton::Reflect(engine::TypeBuilder<PowerSpeedButton>& /*r*/) {}

void PowerSpeedButton::OnGivePower() {
    PlayerMovementEvent::SetSpeed(true);
}

void PowerSpeedButton::OnDurationComplete() {
    // The base call makes the button pressable again; skipping it would leave the button spent.
    PowerButton::OnDurationComplete();
    PlayerMovementEvent::SetSpeed(false);
}

HC_REGISTER_TYPE(PowerPeeButton, PowerButton)
HC_REGISTER_TYPE(PowerPoopButton, PowerButton)
HC_REGISTER_TYPE(PowerSpeedButton, PowerButton)
