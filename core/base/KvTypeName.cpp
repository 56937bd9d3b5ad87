#include "core/base/KvTypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace kvdetail {

std::string DemangledDottedName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> raw(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                               std::free);
    const std::string spelled = status == 0 && raw ? raw.get() : type.name();
    std::string dotted;
    for (size_t i = 0; i < spelled.size(); ++i) {
        if (spelled[i] == ':' && i + 1 < spelled.size() && spelled[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += spelled[i];
        }
    }
    return dotted;
}

}  // namespace kvdetail
