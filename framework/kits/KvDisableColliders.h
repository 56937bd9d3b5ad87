#pragma once

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/kits/KvColliderHandler.h"

// Switches a list of collider handlers off at once (bound to an event in content).
class KvDisableColliders : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<KvDisableColliders>& r);

    void DisableColliders();

    std::vector<engine::Ref<KvColliderHandler>> colliderHandlers;
};
