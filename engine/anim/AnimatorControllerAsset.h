#pragma once

#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/object/Asset.h"

namespace engine {

// A controller file under assets/ ("anim/cat" finds anim/cat.controller, JSON inside), shared by
// every animator that refers to it.
class AnimatorControllerAsset : public Asset {
public:
    static constexpr const char* kExtension = ".controller";

    AnimatorControllerAsset() = default;
    explicit AnimatorControllerAsset(std::shared_ptr<const AnimatorController> controller)
        : controller_(std::move(controller)) {}

    // Null only for an asset made empty by code.
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

private:
    std::shared_ptr<const AnimatorController> controller_;
};

}  // namespace engine
