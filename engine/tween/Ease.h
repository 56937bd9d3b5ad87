#pragma once

#include <string_view>

namespace engine {

// Shapes of a tween's progress over its normalised time.
enum class Ease {
    Unset,  // the scheduler's default ease
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

// Default overshoot of the Back eases (about 10% past the end).
inline constexpr float kDefaultOvershoot = 1.70158f;

// Eased progress for t in [0, 1]; 0 at 0 and 1 at 1 for every ease. `overshoot` is the Back overshoot,
// the Elastic amplitude (at least 1) and the Flash count; `period` is the Elastic period (0: the default).
float EvaluateEase(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0.0f);

// Names as content files spell them ("OutBack"); false for an unknown name.
bool ParseEase(std::string_view name, Ease& out);
// The same for a field read from content: an unknown name is a ContentError naming it.
Ease ParseEaseOrFail(std::string_view name);
std::string_view EaseName(Ease ease);

}  // namespace engine
