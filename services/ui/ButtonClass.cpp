/*
 * Walks from the component's own registered type up through its bases, comparing names; a null
 * component gives false.
 */
#include "services/ui/ButtonClass.h"

#include "engine/reflect/TypeInfo.h"

bool IsOfClass(const engine::Component* component, std::string_view typeName) {
    if (!component) return false;
    for (const engine::TypeInfo* type = component->typeInfo(); type; type = type->Base())
        if (type->name == typeName) return true;
    return false;
}
