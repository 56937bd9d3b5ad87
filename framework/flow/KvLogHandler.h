#pragma once

#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"

// Switches the engine's log on or off when it is created.
class KvLogHandler : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<KvLogHandler>& r);

    void OnCreate() override;

    bool enableLogs = true;
};
