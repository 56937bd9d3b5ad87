#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/rareitems/MouseCageEvent.h"

class MouseBarrier;
class MouseChaseInteractable;
class MouseChaseRats;
class MouseTimer;

// The mouse-cage game's controller: made available by its rental, opened by the start
// button, closed at the time-out or after the last catch, which pays `winRewardFishAmount` fish.
class MouseCage : public engine::Behaviour, public Korvane::Tools::Events::IKvEventListener<MouseCageEvent> {
public:
    static void Reflect(engine::TypeBuilder<MouseCage>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnKvEvent(MouseCageEvent kvEventData) override;

    void Activate();
    void OpenCage();
    void CloseCage();
    void AllRatsCaught();
    void DeActivate();

    // A game is running: the door is open and the mice are out.
    bool isOpen() const { return _isOpen; }
    MouseTimer* timer() const { return _mouseTimer.get(); }
    MouseBarrier* barrier() const { return _mouseBarrier.get(); }
    MouseChaseRats* rats() const { return _mouseChaseRats.get(); }

    int winRewardFishAmount = 15;

private:
    void FindParts();

    engine::Ref<MouseTimer> _mouseTimer;
    engine::Ref<MouseBarrier> _mouseBarrier;
    engine::Ref<MouseChaseRats> _mouseChaseRats;
    engine::Ref<MouseChaseInteractable> _startButton;
    bool _found = false;
    bool _isOpen = false;
};
