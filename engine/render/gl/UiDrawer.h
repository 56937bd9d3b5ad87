#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {
class Image;
class Text;
struct UiDrawItem;
}  // namespace engine

namespace engine::gl {

class QuadBatch;
class TextRenderer;
class TextureCache;

// Draws the UI module's draw list over the scene: world and camera canvases (placed on screen
// through their camera), then overlay canvases, each graphic as its image, fill or label, clipped
// to its mask.
class UiDrawer {
public:
    UiDrawer(QuadBatch& quads, TextRenderer& text, TextureCache& textures)
        : quads_(quads), text_(text), textures_(textures) {}

    void Draw(int width, int height);

private:
    void DrawImage(const Image& image, const UiDrawItem& item);
    void DrawRadial(const Image& image, Rect r, unsigned texture, Color color);
    void DrawText(const Text& text, const UiDrawItem& item);
    void SetClip(const UiDrawItem& item, int height);

    QuadBatch& quads_;
    TextRenderer& text_;
    TextureCache& textures_;
    bool clipping_ = false;
    Rect clip_;
};

}  // namespace engine::gl
