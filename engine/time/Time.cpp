/*
 * Serves the engine's clocks through static getters that read one process-wide TimeState, reached
 * by a pointer that Bind switches. Frame and physics times come from that state, while the
 * wall-clock functions ask the system clock and add the state's offset.
 */
#include "engine/time/Time.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <ctime>

#include "engine/core/Diagnostics.h"

namespace engine {

namespace {
TimeState g_fallback;
// Never null, so the getters need no check; values set before a Bind stay in the fallback.
TimeState* g_state = &g_fallback;

std::string Format(double seconds, bool utc) {
    // Rounds down also before 1970: -0.5 becomes -1, where a bare cast would give 0.
    std::time_t t = static_cast<std::time_t>(std::floor(seconds));
    std::tm parts{};
    if (utc) {
        gmtime_r(&t, &parts);
    } else {
        localtime_r(&t, &parts);
    }
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &parts);
    return buf;
}
}  // namespace

TimeState& Time::state() { return *g_state; }
// Keeps only the pointer: the state must outlive the binding, and binding null returns to the
// fallback.
void Time::Bind(TimeState* state) { g_state = state ? state : &g_fallback; }

float Time::deltaTime() { return g_state->inPhysicsStep ? g_state->fixedDeltaTime : g_state->deltaTime; }
float Time::unscaledDeltaTime() { return g_state->unscaledDeltaTime; }
float Time::smoothDeltaTime() { return g_state->smoothDeltaTime; }
// Switches together with deltaTime, so code in a physics step sees a matching time and step.
double Time::timeAsDouble() { return g_state->inPhysicsStep ? g_state->fixedTime : g_state->time; }
float Time::unscaledTime() { return static_cast<float>(g_state->unscaledTime); }
double Time::realtimeSinceStartupAsDouble() { return g_state->realtime; }
float Time::fixedTime() { return static_cast<float>(g_state->fixedTime); }
int64_t Time::frameCount() { return g_state->frameCount; }
float Time::timeScale() { return g_state->timeScale; }
void Time::SetTimeScale(float scale) { g_state->timeScale = scale < 0.0f ? 0.0f : scale; }
float Time::fixedDeltaTime() { return g_state->fixedDeltaTime; }
void Time::SetFixedDeltaTime(float step) {
    float use = step;
    if (!std::isfinite(step) || step <= 0.0f) {
        use = g_state->fixedDeltaTime;
    } else {
        use = std::clamp(step, kMinFixedDeltaTime, kMaxFixedDeltaTime);
    }
    // A step in range comes through the clamp unchanged and stays silent; 5 becomes 1 and warns.
    // NaN differs from every number, so it warns too. The flag lives in the state, which makes the
    // warning once per engine.
    if (use != step && !g_state->warnedFixedStep) {
        g_state->warnedFixedStep = true;
        char buf[160];
        std::snprintf(buf, sizeof buf, "Time.fixedDeltaTime %g is out of range (%g to %g s); using %g",
                      static_cast<double>(step), static_cast<double>(kMinFixedDeltaTime),
                      static_cast<double>(kMaxFixedDeltaTime), static_cast<double>(use));
        ReportWarning(buf);
    }
    g_state->fixedDeltaTime = use;
}
float Time::maximumDeltaTime() { return g_state->maximumDeltaTime; }
int Time::targetFrameRate() { return g_state->targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { g_state->targetFrameRate = fps; }
bool Time::keepScreenAwake() { return g_state->keepScreenAwake; }
void Time::SetKeepScreenAwake(bool awake) { g_state->keepScreenAwake = awake; }

double Time::UtcNowSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count() + g_state->wallClockOffset;
}
std::string Time::NowText() { return Format(UtcNowSeconds(), false); }
std::string Time::UtcNowText() { return Format(UtcNowSeconds(), true); }

}  // namespace engine
