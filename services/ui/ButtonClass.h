#pragma once

#include <string_view>

#include "engine/object/Component.h"

// True when the component's registered type is `typeName` or derives from it. Lets a service tell
// buttons of later subsystems apart by class without including them.
bool IsOfClass(const engine::Component* component, std::string_view typeName);
