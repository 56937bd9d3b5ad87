#include "engine/anim/AnimatorControllerAsset.h"

#include "engine/data/DataNode.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/AssetDatabase.h"

namespace engine {

namespace {

// A bad controller is a content error naming the file and the field, like any other asset.
const bool kRegistered = [] {
    AssetDatabase::RegisterLoader(AnimatorControllerAsset::kExtension,
                                  [](const std::string& file, const std::string&) -> std::unique_ptr<Asset> {
                                      std::string error;
                                      auto controller = AnimatorController::Load(file, error);
                                      if (!controller) throw ContentError(error);
                                      return std::make_unique<AnimatorControllerAsset>(std::move(controller));
                                  });
    return true;
}();

}  // namespace

HC_REGISTER_TYPE(AnimatorControllerAsset, Asset)

}  // namespace engine
