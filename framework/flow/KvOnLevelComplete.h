#pragma once

#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/CallbackList.h"

// Runs its editor callbacks whenever the level flow completes a level, while enabled.
class KvOnLevelComplete : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<KvOnLevelComplete>& r);

    void OnEnable() override;
    void OnDisable() override;

    engine::CallbackList<> onLevelComplete;

private:
    void OnLevelCompleted();
};
