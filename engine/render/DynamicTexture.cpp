/*
 * Names an object's run-time texture from its id: 42 gives "dynamic:42".
 */
#include "engine/render/DynamicTexture.h"

#include "engine/object/SceneObject.h"

namespace engine {

std::string DynamicTextureName(const SceneObject& owner) {
    return kDynamicTexturePrefix + std::to_string(owner.id());
}

}  // namespace engine
