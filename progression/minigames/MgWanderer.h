#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/time/Routine.h"

namespace engine {
class Collider;
class NavMeshAgent;
class SceneObject;
}  // namespace engine

class MgWanderDetector;

// A target that wanders about on the navigation mesh until the cat touches it. Stopped, it is off
// and back at its start pose; running, its agent, wander routine and trigger are on.
class MgWanderer : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<MgWanderer>& r);

    void OnCreate() override;

    void Run();
    void Stop();
    bool IsRunning() const { return _running; }

    float runRange = 5.0f;
    float stopDistance = 0.1f;
    engine::Ref<engine::SceneObject> hudElement;

protected:
    MgWanderer() = default;

private:
    engine::Routine Wander();

    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Vector3 _startPos;
    engine::Vector3 _startRot;
    engine::RoutineHandle _runRoutine;
    bool _running = false;
    engine::Ref<MgWanderDetector> _detector;
};

class MgFood : public MgWanderer {};
class MgRat : public MgWanderer {};

// The contact trigger of a wandering target; while armed, the cat touching it is a catch.
class MgWanderDetector : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;

    // Binds the target on the first arming and keeps it.
    void Activate(MgWanderer* target);
    void DeActivate() { _isActive = false; }

protected:
    MgWanderDetector() = default;
    virtual void Report(MgWanderer& target) = 0;

private:
    engine::Ref<MgWanderer> _target;
    bool _isActive = false;
};

class MgFoodDetector : public MgWanderDetector {
protected:
    void Report(MgWanderer& target) override;
};

class MgRatDetector : public MgWanderDetector {
protected:
    void Report(MgWanderer& target) override;
};
