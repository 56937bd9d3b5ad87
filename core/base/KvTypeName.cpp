/*
 * Gives a type's name in two ways: demangled from the compiler's own spelling with dots between
 * scopes, or looked up in the type registry. KvFullTypeName uses the second when the first returns
 * an empty string.
 */
#include "core/base/KvTypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>

#include "engine/reflect/TypeRegistry.h"

namespace kvdetail {

std::string DemangledDottedName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer that the caller owns, hence the std::free deleter.
    std::unique_ptr<char, void (*)(void*)> raw(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                               std::free);
    if (status != 0 || !raw) return {};
    const std::string spelled = raw.get();
    std::string dotted;
    for (size_t i = 0; i < spelled.size(); ++i) {
        // Only a pair of colons becomes a dot, and the extra ++i skips its second half: "A::B"
        // turns into "A.B".
        if (spelled[i] == ':' && i + 1 < spelled.size() && spelled[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += spelled[i];
        }
    }
    return dotted;
}

std::string RegisteredFullName(const std::type_info& type) {
    const engine::TypeInfo* info = engine::TypeRegistry::Get().Find(std::type_index(type));
    // An unregistered type falls back to the raw type_info name, which is usually mangled.
    return info ? info->fullName : std::string(type.name());
}

}  // namespace kvdetail
