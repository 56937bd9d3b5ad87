/*
 * Turns a screen size into the scale a canvas applies, starting from defaults that the project's
 * "ui" section may replace. The constructor reads those defaults when an engine is current, and
 * ComputeScaleFactor then works from the fields alone.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Project.h"

namespace engine {

CanvasScaler::CanvasScaler() {
    if (!Engine::HasCurrent()) return;
    DataNode ui = Engine::Current().project().Section("ui");
    if (!ui.valid()) return;
    // A broken section was already reported by whoever validates the project; keep the defaults.
    try {
        // Each key is optional by itself; an absent one leaves the header's default in place.
        if (ui.Has("referenceResolution"))
            referenceResolution = detail::ReadVector2(ui["referenceResolution"]);
        if (ui.Has("matchWidthOrHeight"))
            matchWidthOrHeight = static_cast<float>(ui["matchWidthOrHeight"].AsDouble());
    } catch (const ContentError&) {
    }
}

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // Guards the divisions and logarithms below, which need positive sizes.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f ||
        screen.y <= 0.0f) {
        return 1.0f;
    }
    float w = screen.x / referenceResolution.x;
    float h = screen.y / referenceResolution.y;
    // For a 1600x600 screen and an 800x600 reference, w is 2 and h is 1: Expand gives 1, so the
    // whole reference area fits, and Shrink gives 2.
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(w, h);
        case ScreenMatchMode::Shrink:
            return std::max(w, h);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending in log space makes opposite ratios cancel: w 2 and h 0.5 at match 0.5 give 1, where
    // a plain average would give 1.25.
    float logScale = std::log2(w) + (std::log2(h) - std::log2(w)) * match;
    return std::exp2(logScale);
}

namespace {
struct CanvasScalerFields {
    static void Reflect(TypeBuilder<CanvasScaler>& r) {
        r.Field("uiScaleMode", &CanvasScaler::uiScaleMode);
        r.Field("scaleFactor", &CanvasScaler::scaleFactor);
        r.Field("referenceResolution", &CanvasScaler::referenceResolution);
        r.Field("screenMatchMode", &CanvasScaler::screenMatchMode);
        r.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
        r.Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
    }
};
}  // namespace

HC_REGISTER_TYPE_WITH(CanvasScaler, Behaviour, CanvasScalerFields::Reflect)

}  // namespace engine
