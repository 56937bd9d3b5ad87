#include "engine/anim/AnimatorController.h"

#include <cstdint>

namespace engine {

int AnimatorController::StringToHash(std::string_view name) {
    // FNV-1a: the same id on every run and platform, so ids may be computed once per class.
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

int AnimatorController::FindParameter(int hash) const {
    auto it = parameterByHash_.find(hash);
    return it == parameterByHash_.end() ? -1 : it->second;
}

int AnimatorController::FindLayer(std::string_view name) const {
    for (size_t i = 0; i < layers_.size(); ++i) {
        if (layers_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorLayer::FindState(int nameOrFullPathHash) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].nameHash == nameOrFullPathHash || states[i].fullPathHash == nameOrFullPathHash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace engine
