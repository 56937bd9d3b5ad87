#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"

// Offered for a speed power of its own; nothing raises it, the speed button goes through the movement
// record instead.
struct PowerSpeedEvent {
    static void SetSpeed();

private:
    static PowerSpeedEvent _e;
};

// Hears the speed record and changes nothing: the boost is the movement's own (sprint speed as walk speed).
class PowerSpeed : public engine::Behaviour,
                   public Korvane::Tools::Events::IKvEventListener<PowerSpeedEvent> {
public:
    static void Reflect(engine::TypeBuilder<PowerSpeed>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(PowerSpeedEvent kvEventData) override;
    void SetSpeed() {}
};
