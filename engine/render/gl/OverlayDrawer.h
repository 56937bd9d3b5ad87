#pragma once

#include <deque>
#include <string>

#include "engine/platform/Platform.h"

namespace engine::gl {

class QuadBatch;
class TextRenderer;

// What goes over everything else on screen: toasts (one at a time, oldest first, for their
// duration), the full-screen advertisement with its countdown and close button, and banner strips.
class OverlayDrawer {
public:
    OverlayDrawer(QuadBatch& quads, TextRenderer& text) : quads_(quads), text_(text) {}

    // Takes the toasts shown since the last frame and draws; `dt` is real seconds.
    void Draw(int width, int height, float dt);

    static constexpr float kShortToast = 2.0f;
    static constexpr float kLongToast = 3.5f;
    // The one word a stand-in banner or full-screen ad shows.
    static constexpr const char* kAdMark = "Ad";
    size_t queuedToasts() const { return toasts_.size(); }

private:
    void DrawToast(int width, int height, float dt);
    void DrawBanners(int width, int height, float scale);
    void DrawFullScreenAd(int width, int height, float scale);

    QuadBatch& quads_;
    TextRenderer& text_;
    std::deque<Toast> toasts_;
    float toastAge_ = 0.0f;
};

}  // namespace engine::gl
