#pragma once

#include <array>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Codec.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
template <>
struct EnumNames<RenderMode> {
    static constexpr std::array names{"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"};
};

// The root of a piece of UI. A root canvas in screen space covers the screen: its rect is the screen
// size divided by the scale factor (from a CanvasScaler on the same object), so one canvas unit is
// one reference pixel and world positions under it are screen pixels. A world-space canvas is placed
// like any object and reaches the screen through the camera the renderer installs. Canvases with a
// higher sorting order draw, and take taps, on top; a nested canvas keeps its parent's order unless
// it overrides sorting.
class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;
    // The camera a screen-space-camera or world-space canvas renders through (set by content or by a
    // camera assigner); read by the renderer.
    Ref<Component> worldCamera;
    float planeDistance = 100.0f;

    RectTransform* rectTransform() const;
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    bool isScreenSpace() const { return rootCanvas()->renderMode != RenderMode::WorldSpace; }
    // The order taps and drawing use: its own when root or overriding, else its parent canvas's.
    int effectiveSortingOrder() const;
    float scaleFactor() const { return scaleFactor_; }

    // World point under this (root) canvas to screen pixels; false when it cannot be placed.
    bool WorldToScreenPoint(Vector3 world, Vector2& screen) const;

    // Fits a root screen-space canvas to the screen now; the UI module also does it every frame.
    void UpdateLayout();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float scaleFactor_ = 1.0f;
};

}  // namespace engine
