#pragma once

namespace engine {

// Where frames go: a window with a GL 3.3 core context (the desktop front end provides one).
class RenderSurface {
public:
    virtual ~RenderSurface() = default;
    virtual void MakeCurrent() = 0;
    // Shows the frame just drawn.
    virtual void Present() = 0;
    // The size of the drawable area in pixels.
    virtual void DrawableSize(int& width, int& height) const = 0;
};

}  // namespace engine
