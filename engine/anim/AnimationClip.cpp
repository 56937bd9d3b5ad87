/*
 * Maps play time to clip time and reads keyed curves at a clip time; neither function changes the
 * clip.
 */
#include "engine/anim/AnimationClip.h"

#include <cmath>

namespace engine {

Vector3 ClipCurve::Sample(float t) const {
    if (keys.empty()) return {};
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // With ascending keys, t now lies strictly between the first and last key, so the scan stops
    // by the last one.
    size_t i = 1;
    while (keys[i].time < t) ++i;
    const CurveKey& a = keys[i - 1];
    const CurveKey& b = keys[i];
    if (kind == CurveValueKind::Bool) return t >= b.time ? b.value : a.value;
    float span = b.time - a.time;
    float f = span > 0.0f ? (t - a.time) / span : 1.0f;
    return Vector3::LerpUnclamped(a.value, b.value, f);
}

float AnimationClip::LocalTime(double playTime) const {
    if (playTime <= 0.0) return 0.0f;
    if (!loop) return playTime >= length ? length : static_cast<float>(playTime);
    // With length 2, a play time of 5 gives 1.
    double wrapped = std::fmod(playTime, static_cast<double>(length));
    return static_cast<float>(wrapped);
}

}  // namespace engine
