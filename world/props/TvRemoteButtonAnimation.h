#pragma once

#include <functional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Ease.h"

// A remote button going down and back up when pressed.
class TvRemoteButtonAnimation : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<TvRemoteButtonAnimation>& r);

    void OnStart() override;

    // Runs the press; `onAnimationComplete` (when given) is called once the button is back up.
    void Press(std::function<void()> onAnimationComplete = {});

    float endYValue = 0.0f;
    float moveDownDuration = 0.2f;
    engine::Ease moveDownEase = engine::Ease::Linear;
    float moveUpDuration = 0.2f;
    engine::Ease moveUpEase = engine::Ease::Linear;

    // Content spells eases by name.
    std::string MoveDownEaseName() const { return std::string(engine::EaseName(moveDownEase)); }
    void SetMoveDownEaseName(std::string name);
    std::string MoveUpEaseName() const { return std::string(engine::EaseName(moveUpEase)); }
    void SetMoveUpEaseName(std::string name);

private:
    float _startYValue = 0.0f;
};
