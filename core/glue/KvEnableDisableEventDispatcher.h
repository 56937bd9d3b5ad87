#pragma once

#include "engine/object/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/CallbackList.h"

// Runs one editor-wired callback list when its object is enabled and another when it is disabled.
class KvEnableDisableEventDispatcher : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<KvEnableDisableEventDispatcher>& r);

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::CallbackList<> onEnable;
    engine::CallbackList<> onDisable;
};
