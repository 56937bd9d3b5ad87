#pragma once

#include <string>
#include <typeinfo>

namespace kvdetail {

// The dotted C++ name of a type, namespaces included ("Korvane::X::Y" → "Korvane.X.Y"); empty when
// the name cannot be read.
std::string DemangledDottedName(const std::type_info& type);
std::string RegisteredFullName(const std::type_info& type);

}  // namespace kvdetail

// The full name of T, namespaces joined with dots. Taken from the compiler rather than from the type
// registry, whose name is only as qualified as the registration was spelled.
template <class T>
std::string KvFullTypeName() {
    std::string name = kvdetail::DemangledDottedName(typeid(T));
    return name.empty() ? kvdetail::RegisteredFullName(typeid(T)) : name;
}
