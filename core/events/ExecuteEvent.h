#pragma once

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Demo::Events::Scripts {

// Raises a game event of its name; meant to be bound in content, e.g. to a button's clicks.
class ExecuteEvent : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<ExecuteEvent>& r);

    void Execute();

private:
    std::string eventName;
};

}  // namespace Korvane::Demo::Events::Scripts
