#pragma once

#include <array>

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Codec.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
template <>
struct EnumNames<ScaleMode> {
    static constexpr std::array names{"ConstantPixelSize", "ScaleWithScreenSize"};
};

enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
template <>
struct EnumNames<ScreenMatchMode> {
    static constexpr std::array names{"MatchWidthOrHeight", "Expand", "Shrink"};
};

// How the canvas on the same object scales with the screen. With ScaleWithScreenSize and
// MatchWidthOrHeight the scale is 2^lerp(log2(w/refW), log2(h/refH), matchWidthOrHeight): 0 follows
// the width, 1 the height. The reference resolution defaults to the project's "ui" section.
class CanvasScaler : public Behaviour {
public:
    CanvasScaler();

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1.0f;  // for ConstantPixelSize
    Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    float referencePixelsPerUnit = 100.0f;

    float ComputeScaleFactor(Vector2 screenSize) const;
};

}  // namespace engine
