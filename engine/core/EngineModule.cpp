/*
 * Collects module factories registered by other sources and hands out a copy sorted by order
 * number, equal numbers staying in registration order.
 */
#include "engine/core/EngineModule.h"

#include <algorithm>

namespace engine {

ModuleRegistry& ModuleRegistry::Get() {
    // Built on first use, so registrars running during static initialisation can already add to
    // it.
    static ModuleRegistry registry;
    return registry;
}

void ModuleRegistry::Add(int order, std::function<std::unique_ptr<EngineModule>()> make, size_t* slot) {
    entries_.push_back({order, std::move(make), slot});
}

std::vector<ModuleRegistry::Entry> ModuleRegistry::Sorted() const {
    auto sorted = entries_;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    return sorted;
}

}  // namespace engine
