#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

// Pixels that change while the game runs, top row first, four bytes a pixel. `version` rises with
// every new picture so the drawer uploads only what changed.
struct ImageFrame {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    uint64_t version = 0;
};

// A component that paints a texture at run time (a playing video). Renderers draw it through the
// texture name `DynamicTextureName(owner)`; the picture is asked for only when something is drawn,
// so a headless run never produces one.
class IDynamicTexture {
public:
    virtual ~IDynamicTexture() = default;
    // nullptr while there is nothing to show.
    virtual const ImageFrame* CurrentFrame() = 0;
};

inline constexpr const char* kDynamicTexturePrefix = "dynamic:";

std::string DynamicTextureName(const SceneObject& owner);

}  // namespace engine
