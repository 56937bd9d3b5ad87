#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/time/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class NavMeshAgent;
class SceneObject;
}  // namespace engine

class MouseChaseRatDetector;

// One mouse of the cage: out of the door a step forward, then wandering on the navigation mesh until
// it is caught or the cage closes; stopped, it is back at its start pose with its marker hidden.
class MouseChaseRat : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<MouseChaseRat>& r);

    void OnCreate() override;

    void StartRunning();
    void Run();
    void Stop();
    bool isRunning() const { return _running; }
    engine::Vector3 startPos() const { return _startPos; }
    MouseChaseRatDetector* detector() const { return _detector.get(); }

    float frontPositionZOffset = 0.1f;
    float frontMoveDelay = 0.2f;
    float frontMoveDuration = 0.3f;
    engine::Ease frontMoveEase = engine::Ease::Linear;
    float runRange = 5.0f;
    float stopDistance = 0.1f;
    engine::Ref<engine::SceneObject> hudElement;

    std::string FrontMoveEaseName() const { return std::string(engine::EaseName(frontMoveEase)); }
    void SetFrontMoveEaseName(std::string name) { frontMoveEase = engine::ParseEaseOrFail(name); }

private:
    engine::Routine Wander();

    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Vector3 _startPos;
    engine::Vector3 _startRot;
    engine::RoutineHandle _runRoutine;
    engine::Ref<MouseChaseRatDetector> _detector;
    engine::TweenHandle _frontTween;
    bool _running = false;
};
