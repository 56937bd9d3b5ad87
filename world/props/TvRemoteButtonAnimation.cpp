/*
 * Plays a press as two local-height tweens in sequence, down to endYValue and back to the height
 * recorded at start. OnStart must run before Press, because that recorded height is both the reset
 * position and the return target.
 */
#include "world/props/TvRemoteButtonAnimation.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenScheduler.h"

void TvRemoteButtonAnimation::Reflect(engine::TypeBuilder<TvRemoteButtonAnimation>& r) {
    using A = TvRemoteButtonAnimation;
    r.Field("endYValue", &A::endYValue)
        .Field("moveDownDuration", &A::moveDownDuration)
        .Property("moveDownEase", &A::MoveDownEaseName, &A::SetMoveDownEaseName)
        .Field("moveUpDuration", &A::moveUpDuration)
        .Property("moveUpEase", &A::MoveUpEaseName, &A::SetMoveUpEaseName);
}

void TvRemoteButtonAnimation::SetMoveDownEaseName(std::string name) { moveDownEase = engine::ParseEaseOrFail(name); }
void TvRemoteButtonAnimation::SetMoveUpEaseName(std::string name) { moveUpEase = engine::ParseEaseOrFail(name); }

void TvRemoteButtonAnimation::OnStart() { _startYValue = transform()->localPosition().y; }

void TvRemoteButtonAnimation::Press(std::function<void()> onAnimationComplete) {
    engine::Transform& t = *transform();
    // A press cut short can leave the button part way down. Stopping the transform's tweens and
    // restoring only y makes the new press start from rest, with x and z kept.
    engine::Tween::Kill(&t);
    engine::Vector3 p = t.localPosition();
    p.y = _startYValue;
    t.SetLocalPosition(p);
    auto sequence = engine::Tween::Sequence(this);
    sequence.Append(engine::Tween::DOLocalMoveY(t, endYValue, moveDownDuration).SetEase(moveDownEase));
    sequence.Append(engine::Tween::DOLocalMoveY(t, _startYValue, moveUpDuration).SetEase(moveUpEase));
    // The callback is optional, and an empty std::function must not be invoked.
    if (onAnimationComplete) sequence.OnComplete(std::move(onAnimationComplete));
}

HC_REGISTER_TYPE(TvRemoteButtonAnimation, engine::Behaviour)
