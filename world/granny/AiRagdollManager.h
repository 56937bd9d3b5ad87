#pragma once

#include "core/observables/KvObservable.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"

// The granny's ragdoll. Every way of knocking her down ends in the one static callback, which takes
// the world point of the hit.
class AiRagdollManager : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<AiRagdollManager>& r);

    static kvdetail::KvMulticast<engine::Vector3> OnCollideSomething;

    static bool HasCollideSubscribers() { return OnCollideSomething.Read() != nullptr; }
    // Calls every subscriber, in subscription order; nothing when there is none.
    static void InvokeOnCollideSomething(engine::Vector3 point);
};
