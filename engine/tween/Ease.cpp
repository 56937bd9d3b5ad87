/*
 * Turns a tween's linear progress into a shaped one, and maps ease names to those shapes and back.
 * EvaluateEase settles both ends itself and sends what lies between to small curve helpers, so a
 * helper may be slightly off at 0 and 1 without showing it. The in-out power, elastic, back and
 * bounce curves join two half-height pieces that meet at 0.5. ParseEase and EaseName scan the same
 * table, so a new shape needs an enumerator, a table row and a switch case. Nothing here keeps
 * state between calls.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/data/DataNode.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

float OutBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}

// Elastic phase shift for amplitude a and period p; amplitudes below 1 cannot reach the end value.
float ElasticShift(float& a, float p) {
    // The caller's amplitude is raised too, through the reference, so that its sine peaks at
    // exactly 1. A quarter period is the shift that puts this peak on the end value.
    if (a < 1.0f) {
        a = 1.0f;
        return p / 4.0f;
    }
    // At time 0 the shifted sine is -1/a, and multiplying by a gives exactly -1, which each
    // elastic curve turns into its end value. With a = 2 the arcsine is 30 degrees, so the shift
    // is p / 12.
    return p / kTwoPi * std::asin(1.0f / a);
}

float InElastic(float t, float a, float p) {
    // The period is a divisor below, so zero and negative values take a default first.
    if (p <= 0.0f) p = 0.3f;
    const float s = ElasticShift(a, p);
    t -= 1.0f;
    return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
}

float OutElastic(float t, float a, float p) {
    if (p <= 0.0f) p = 0.3f;
    const float s = ElasticShift(a, p);
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
}

float InOutElastic(float t, float a, float p) {
    if (p <= 0.0f) p = 0.45f;
    const float s = ElasticShift(a, p);
    // Time now runs from -1 to 1. The growing and the decaying half both give 0.5 at the middle.
    t = t * 2.0f - 1.0f;
    if (t < 0.0f) return -0.5f * (a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) * 0.5f + 1.0f;
}

// Dips below 0 while t is under s / (s + 1), about 0.63 for the default overshoot, then climbs to
// 1.
float InBack(float t, float s) {
    return t * t * ((s + 1.0f) * t - s);
}
float OutBack(float t, float s) {
    t -= 1.0f;
    return t * t * ((s + 1.0f) * t + s) + 1.0f;
}
float InOutBack(float t, float s) {
    // Each half is drawn at half height, so the overshoot is enlarged to keep its visible size:
    // 1.70158 becomes about 2.595 and the dip stays near 10%.
    s *= 1.525f;
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
    t -= 2.0f;
    return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
}

// Flashes between the two ends `count` times, landing on the end value: |sin| over (count - 1/2) half-waves.
float FlashWave(float t, float count) {
    // A whole count of at least 1 makes the wave end on a peak. For 3 there are 2.5 half-waves,
    // with peaks at t = 0.2, 0.6 and 1 and zeros at 0.4 and 0.8. The default overshoot of 1.70158
    // rounds to 2.
    const float n = std::fmax(1.0f, std::round(count));
    return std::fabs(std::sin(kPi * (n - 0.5f) * t));
}

float Power(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

float InPow(float t, int n) {
    return Power(t, n);
}
float OutPow(float t, int n) {
    return 1.0f - Power(1.0f - t, n);
}
// The second half is the first one turned about the midpoint: for n = 2, t = 0.25 gives 0.125 and
// t = 0.75 gives 0.875.
float InOutPow(float t, int n) {
    return t < 0.5f ? 0.5f * Power(2.0f * t, n) : 1.0f - 0.5f * Power(2.0f - 2.0f * t, n);
}

struct NamedEase {
    Ease ease;
    std::string_view name;
};

// An enumerator missing here could not be parsed, and EaseName would report it as "Unset".
constexpr std::array kNames{
    NamedEase{Ease::Unset, "Unset"},           NamedEase{Ease::Linear, "Linear"},
    NamedEase{Ease::InSine, "InSine"},         NamedEase{Ease::OutSine, "OutSine"},
    NamedEase{Ease::InOutSine, "InOutSine"},   NamedEase{Ease::InQuad, "InQuad"},
    NamedEase{Ease::OutQuad, "OutQuad"},       NamedEase{Ease::InOutQuad, "InOutQuad"},
    NamedEase{Ease::InCubic, "InCubic"},       NamedEase{Ease::OutCubic, "OutCubic"},
    NamedEase{Ease::InOutCubic, "InOutCubic"}, NamedEase{Ease::InQuart, "InQuart"},
    NamedEase{Ease::OutQuart, "OutQuart"},     NamedEase{Ease::InOutQuart, "InOutQuart"},
    NamedEase{Ease::InQuint, "InQuint"},       NamedEase{Ease::OutQuint, "OutQuint"},
    NamedEase{Ease::InOutQuint, "InOutQuint"}, NamedEase{Ease::InExpo, "InExpo"},
    NamedEase{Ease::OutExpo, "OutExpo"},       NamedEase{Ease::InOutExpo, "InOutExpo"},
    NamedEase{Ease::InCirc, "InCirc"},         NamedEase{Ease::OutCirc, "OutCirc"},
    NamedEase{Ease::InOutCirc, "InOutCirc"},   NamedEase{Ease::InElastic, "InElastic"},
    NamedEase{Ease::OutElastic, "OutElastic"}, NamedEase{Ease::InOutElastic, "InOutElastic"},
    NamedEase{Ease::InBack, "InBack"},         NamedEase{Ease::OutBack, "OutBack"},
    NamedEase{Ease::InOutBack, "InOutBack"},   NamedEase{Ease::InBounce, "InBounce"},
    NamedEase{Ease::OutBounce, "OutBounce"},   NamedEase{Ease::InOutBounce, "InOutBounce"},
    NamedEase{Ease::Flash, "Flash"},           NamedEase{Ease::InFlash, "InFlash"},
    NamedEase{Ease::OutFlash, "OutFlash"},     NamedEase{Ease::InOutFlash, "InOutFlash"},
};

}  // namespace

float EvaluateEase(Ease ease, float t, float overshoot, float period) {
    // Exact ends matter because several curves only come close: InExpo just above 0 is still about
    // 0.001.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Unset:
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return InPow(t, 2);
        case Ease::OutQuad:
            return OutPow(t, 2);
        case Ease::InOutQuad:
            return InOutPow(t, 2);
        case Ease::InCubic:
            return InPow(t, 3);
        case Ease::OutCubic:
            return OutPow(t, 3);
        case Ease::InOutCubic:
            return InOutPow(t, 3);
        case Ease::InQuart:
            return InPow(t, 4);
        case Ease::OutQuart:
            return OutPow(t, 4);
        case Ease::InOutQuart:
            return InOutPow(t, 4);
        case Ease::InQuint:
            return InPow(t, 5);
        case Ease::OutQuint:
            return OutPow(t, 5);
        case Ease::InOutQuint:
            return InOutPow(t, 5);
        case Ease::InExpo:
            return std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f)
                            : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t))
                            : 0.5f * (std::sqrt(1.0f - (2.0f * t - 2.0f) * (2.0f * t - 2.0f)) + 1.0f);
        case Ease::InElastic:
            return InElastic(t, overshoot, period);
        case Ease::OutElastic:
            return OutElastic(t, overshoot, period);
        case Ease::InOutElastic:
            return InOutElastic(t, overshoot, period);
        case Ease::InBack:
            return InBack(t, overshoot);
        case Ease::OutBack:
            return OutBack(t, overshoot);
        case Ease::InOutBack:
            return InOutBack(t, overshoot);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? InBounce(t * 2.0f) * 0.5f : OutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
        case Ease::Flash:
            return FlashWave(t, overshoot);
        // Flashes that grow towards the end, fade out from the start, or both.
        case Ease::InFlash:
            return FlashWave(t, overshoot) * t;
        case Ease::OutFlash:
            // Scales the gap below 1 instead of the wave, so the dips get shallower as t grows
            // while the curve still starts at 0.
            return 1.0f - (1.0f - FlashWave(t, overshoot)) * (1.0f - t);
        case Ease::InOutFlash: {
            const float w = FlashWave(t, overshoot);
            return t < 0.5f ? w * 2.0f * t : 1.0f - (1.0f - w) * (2.0f - 2.0f * t);
        }
    }
    // Every enumerator returns above; a value cast from outside the enum falls back to linear
    // progress.
    return t;
}

// Names must match exactly, including case. On failure `out` keeps its old value.
bool ParseEase(std::string_view name, Ease& out) {
    for (const auto& n : kNames) {
        if (n.name == name) {
            out = n.ease;
            return true;
        }
    }
    return false;
}

Ease ParseEaseOrFail(std::string_view name) {
    Ease ease{};
    if (!ParseEase(name, ease)) throw ContentError("unknown ease '" + std::string(name) + "'");
    return ease;
}

// The returned view points at a string literal, so it stays valid for the whole run.
std::string_view EaseName(Ease ease) {
    for (const auto& n : kNames) {
        if (n.ease == ease) return n.name;
    }
    return "Unset";
}

}  // namespace engine
