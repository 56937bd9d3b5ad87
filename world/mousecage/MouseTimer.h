#pragma once

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Text;
}

// The mouse cage's world texts and countdown: "Press to start" and 00:00 while the cage waits,
// "Catch all mice!" and the time left while a game runs; the time-out closes the cage.
class MouseTimer : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<MouseTimer>& r);

    void Activate();
    void DeActivate();
    void StartTimer();
    void ResetTimer();
    void StopTimer() { ResetTimer(); }

    bool isRunning() const { return _tween.IsActive(); }

    engine::Ref<engine::Text> timerText;
    float mouseCatchDuration = 60.0f;
    engine::Ref<engine::Text> instructionText;
    std::string closeInstruction = "Press to start";
    std::string openInstruction = "Catch all mice!";

private:
    engine::TweenHandle _tween;
    float _value = 0.0f;
};
