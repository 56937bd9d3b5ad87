#pragma once

#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "world/player/PowerButton.h"

// Pee at the cat.
class PowerPeeButton : public PowerButton {
public:
    static void Reflect(engine::TypeBuilder<PowerPeeButton>& r);
    std::string PrefKey() const override { return "PowerPeeButton"; }

protected:
    void OnGivePower() override;
};

// A poop shot forward along the view.
class PowerPoopButton : public PowerButton {
public:
    static void Reflect(engine::TypeBuilder<PowerPoopButton>& r);
    std::string PrefKey() const override { return "PowerPoopButton"; }

protected:
    void OnGivePower() override;
};

// The walk speed raised to the sprint speed for the power's duration.
class PowerSpeedButton : public PowerButton {
public:
    static void Reflect(engine::TypeBuilder<PowerSpeedButton>& r);
    std::string PrefKey() const override { return "PowerSpeedButton"; }

protected:
    void OnGivePower() override;
    void OnDurationComplete() override;
};
