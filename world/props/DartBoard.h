#pragma once

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Collider;
}

class Dart;

// The dart board: darts stick to it; a few darts later it pushes them all off and stays untouchable
// for a moment.
class DartBoard : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<DartBoard>& r);

    void OnStart() override;
    void OnDisable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    // Pushes every stuck dart off and switches the board off for `reEnableBoardDelay`.
    void ResetBoard();

    int resetOnDartsCount = 3;
    float resetBoardDelay = 2.0f;
    float dartsBackForceOnReset = 3.0f;
    float reEnableBoardDelay = 2.0f;

    size_t savedDartCount() const { return _savedDarts.size(); }

private:
    void SaveDart(Dart* dart);
    void SetBoardCollider(bool enable);

    std::vector<engine::Ref<Dart>> _savedDarts;
    engine::TweenHandle _resetBoardTween;
    engine::TweenHandle _reEnableBoardTween;
    engine::Ref<engine::Collider> _collider;
};
