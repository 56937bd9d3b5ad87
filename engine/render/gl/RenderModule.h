#pragma once

#include <memory>

#include "engine/core/EngineModule.h"
#include "engine/render/gl/CapturedFrame.h"
#include "engine/render/gl/RenderSurface.h"

namespace engine {

// Draws each frame into the window the desktop front end hands over: the cameras' scenes, then the
// UI, toasts and advertisement overlays. Without a window (headless runs, tests) it does nothing.
class RenderModule : public EngineModule {
public:
    RenderModule();
    ~RenderModule() override;

    // The running engine's module, or nullptr.
    static RenderModule* Find();

    // Takes the window; GL resources are built at once, in its context. Throws std::runtime_error
    // when the context cannot run the built-in shaders. Null detaches (and frees) the window.
    void SetSurface(std::unique_ptr<RenderSurface> surface);
    RenderSurface* surface() const { return surface_.get(); }
    bool active() const { return surface_ != nullptr; }

    // Keeps a copy of the next frame drawn, read before it is presented.
    void CaptureNextFrame() { captureNext_ = true; }
    const CapturedFrame& capturedFrame() const { return captured_; }

    // Installs how world-space canvases reach the screen.
    void OnAttach(Engine& engine) override;
    // Draws and presents one frame now (the engine calls it at the end of every frame).
    void OnDraw() override;
    int lastDrawCalls() const { return lastDrawCalls_; }
    // Glyphs of text drawn in the last frame (labels, toasts, overlays).
    int lastGlyphs() const { return lastGlyphs_; }

private:
    struct Gl;
    void Capture(int width, int height);

    // Declared before the GL state so that the state goes first, while the context still exists.
    std::unique_ptr<RenderSurface> surface_;
    std::unique_ptr<Gl> gl_;
    CapturedFrame captured_;
    bool captureNext_ = false;
    int lastDrawCalls_ = 0;
    int lastGlyphs_ = 0;
};

}  // namespace engine
