#pragma once

#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

// A facade over a navigation-mesh agent.
class KvNavmeshAgentBase : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<KvNavmeshAgentBase>& r);

    virtual void UpdatePosition(bool updatePosition) = 0;
    virtual void UpdateRotation(bool updateRotation) = 0;
    virtual void SetDestination(engine::Vector3 destination, bool startAgent) = 0;
    virtual void StartAgent() = 0;
    virtual void StopAgent() = 0;
    virtual void EnableAgent() = 0;
    virtual void DisableAgent() = 0;
    virtual float GetSpeed() = 0;
    virtual void ResetPath() = 0;

    engine::Ref<engine::NavMeshAgent> agent;
    // Content values; nothing reads them.
    bool updatePosition = false;
    bool updateRotation = false;

protected:
    KvNavmeshAgentBase() = default;
};

// Forwards to `agent`. While it is unset every operation does nothing (the speed reads 0), and the
// first such call logs one warning naming the object.
class KvNavmeshAgentController : public KvNavmeshAgentBase {
public:
    void UpdatePosition(bool value) override;
    void UpdateRotation(bool value) override;
    void SetDestination(engine::Vector3 destination, bool startAgent) override;
    void StartAgent() override;
    void StopAgent() override;
    void EnableAgent() override;
    void DisableAgent() override;
    // The agent's current speed.
    float GetSpeed() override;
    void ResetPath() override;

private:
    // The agent, or null after logging its absence once.
    engine::NavMeshAgent* Agent();

    bool _reportedMissingAgent = false;
};
