/*
 * Owns the drawing surface and the GL objects living in its context, and runs each frame. OnDraw
 * draws the scene, then the UI, then the overlays, copies the picture if a capture was requested,
 * and presents it. SetSurface ties the GL objects to the surface's lifetime: they are made after
 * the new context becomes current and destroyed while the old one still is. Without a surface
 * nothing is drawn, but the canvas projection set up in OnAttach still works.
 */
#include "engine/render/gl/RenderModule.h"

#include <epoxy/gl.h>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/OverlayDrawer.h"
#include "engine/render/gl/QuadBatch.h"
#include "engine/render/gl/SceneDrawer.h"
#include "engine/render/gl/TextRenderer.h"
#include "engine/render/gl/TextureCache.h"
#include "engine/render/gl/UiDrawer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIModule.h"

namespace engine {

HC_ENGINE_MODULE(RenderModule, 100)

struct RenderModule::Gl {
    explicit Gl(const std::string& assetsDir)
        : textures(assetsDir),
          scene(quads, textures),
          text(quads),
          ui(quads, text, textures),
          overlays(quads, text) {}
    // Members are built in this order and destroyed in reverse. The drawers are handed the
    // textures, quads and text, so those must stay declared ahead of their users.
    gl::TextureCache textures;
    gl::QuadBatch quads;
    gl::SceneDrawer scene;
    gl::TextRenderer text;
    gl::UiDrawer ui;
    gl::OverlayDrawer overlays;
};

RenderModule::RenderModule() = default;

RenderModule::~RenderModule() {
    // Releases the GL objects with their context current, before the surface goes.
    SetSurface(nullptr);
}

void RenderModule::OnAttach(Engine& engine) {
    if (!engine.HasModule<UIModule>()) return;
    // World-space canvases are placed through their own camera, else the main one; also headless, so
    // their rects are known to game code and tests.
    engine.Module<UIModule>().SetWorldToScreen([](const Canvas& canvas, Vector3 world, Vector2& screen) {
        // The cast gives null both for an unset camera and for a component of another type.
        auto* camera = dynamic_cast<Camera*>(canvas.worldCamera.get());
        if (!camera) camera = Camera::main();
        if (!camera) return false;
        Vector3 s = camera->WorldToScreenPoint(world);
        screen = {s.x, s.y};
        // False tells the caller that the point is not in front of the camera, though screen has
        // been written.
        return s.z > 0.0f;
    });
}

RenderModule* RenderModule::Find() {
    if (!Engine::HasCurrent() || !Engine::Current().HasModule<RenderModule>()) return nullptr;
    return &Engine::Current().Module<RenderModule>();
}

void RenderModule::SetSurface(std::unique_ptr<RenderSurface> surface) {
    if (surface_) {
        // GL deletes act on the current context, so the old one must be current while its objects
        // go.
        surface_->MakeCurrent();
        gl_.reset();
    }
    surface_ = std::move(surface);
    if (!surface_) return;
    surface_->MakeCurrent();
    std::string assetsDir = Engine::HasCurrent() ? Engine::Current().config().assetsDir : std::string();
    gl_ = std::make_unique<Gl>(assetsDir);
    Log::Info(std::string("drawing with ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) +
              ", OpenGL " + reinterpret_cast<const char*>(glGetString(GL_VERSION)));
}

void RenderModule::OnDraw() {
    if (!surface_ || !gl_) return;
    surface_->MakeCurrent();
    int width = 0, height = 0;
    surface_->DrawableSize(width, height);
    // Returns before the capture check, so a request made while the surface has no size stays
    // pending.
    if (width <= 0 || height <= 0) return;
    gl_->quads.ResetStats();
    gl_->text.BeginFrame();
    gl_->scene.Draw(width, height, nullptr);
    // Screen-space layers: no depth, blended, in submission order.
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so an opaque target stays opaque: 0.5 drawn over 1 gives 0.5 + 1 *
    // 0.5 = 1, where the colour factors would leave 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    float dt = Engine::HasCurrent() ? Engine::Current().time().unscaledDeltaTime : 0.0f;
    gl_->ui.Draw(width, height);
    gl_->overlays.Draw(width, height, dt);
    // Read after the overlays, whose final flush still adds to the count.
    lastDrawCalls_ = gl_->scene.drawCalls() + gl_->quads.drawCalls();
    lastGlyphs_ = gl_->text.glyphsDrawn();
    // Must precede Present, after which the back buffer's contents are not guaranteed.
    if (captureNext_) Capture(width, height);
    surface_->Present();
}

void RenderModule::Capture(int width, int height) {
    captureNext_ = false;
    captured_.width = width;
    captured_.height = height;
    // Sized in full first, since glReadPixels writes straight into this memory.
    captured_.rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    // No padding between rows, as CapturedFrame's indexing expects.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, captured_.rgba.data());
}

}  // namespace engine
