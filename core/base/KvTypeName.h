#pragma once

#include <string>
#include <typeinfo>

#include "engine/reflect/TypeRegistry.h"

namespace kvdetail {

// The dotted name of a type spelled with its namespaces ("Korvane::X::Y" → "Korvane.X.Y").
std::string DemangledDottedName(const std::type_info& type);

}  // namespace kvdetail

// The full name of T, namespaces joined with dots: its registered name, else its C++ spelling.
template <class T>
std::string KvFullTypeName() {
    if (const engine::TypeInfo* info = engine::TypeRegistry::Get().Find<T>()) return info->fullName;
    return kvdetail::DemangledDottedName(typeid(T));
}
