#pragma once

#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/reflect/TypeInfo.h"

namespace engine {

// Every component, data-asset and reflected record type, registered once from its own .cpp.
class TypeRegistry {
public:
    static TypeRegistry& Get();

    TypeInfo& Add(TypeInfo info);
    // By short or full dotted name.
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    template <class T>
    const TypeInfo* Find() const {
        return Find(std::type_index(typeid(T)));
    }
    std::vector<const TypeInfo*> All() const;
    void SetExecutionOrder(std::string_view name, int order);

private:
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};

// Calls a reflected method by name with an argument; false if the type has no such method or the
// argument does not fit.
bool CallMethod(Object* target, std::string_view method, const MethodArg& arg = {});

}  // namespace engine
