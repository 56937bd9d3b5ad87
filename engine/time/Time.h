#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Clock values of the running engine's current frame.
struct TimeState {
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    double fixedTime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float smoothDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    int64_t frameCount = 0;
    bool inPhysicsStep = false;
    int targetFrameRate = -1;
    bool keepScreenAwake = false;
    // Seconds added to the wall clock, so tests can move dates.
    double wallClockOffset = 0.0;
    // SetFixedDeltaTime has warned once about a step it had to bound.
    bool warnedFixedStep = false;
};

// The engine's clocks. Inside a physics step, deltaTime reads the fixed step.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float smoothDeltaTime();
    static float time() { return static_cast<float>(timeAsDouble()); }
    static double timeAsDouble();
    static float unscaledTime();
    static float realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }
    static double realtimeSinceStartupAsDouble();
    static float fixedTime();
    static int64_t frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    // Bounds of the fixed step, in seconds, and of the steps one frame may run
    // (maximumDeltaTime / fixedDeltaTime). project.json refuses values outside them.
    static constexpr float kMinFixedDeltaTime = 0.0001f;
    static constexpr float kMaxFixedDeltaTime = 1.0f;
    static constexpr float kMaxMaximumDeltaTime = 10.0f;
    static constexpr float kMaxStepsPerFrame = 10000.0f;
    // A step below kMinFixedDeltaTime (slow motion with a small factor) runs at kMinFixedDeltaTime,
    // one above kMaxFixedDeltaTime at that; zero, negative or non-finite steps keep the current one.
    // Each of these warns, once per engine.
    static void SetFixedDeltaTime(float step);
    static float maximumDeltaTime();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool keepScreenAwake();
    static void SetKeepScreenAwake(bool awake);

    // Wall clock, seconds since the Unix epoch (UTC), including the test offset.
    static double UtcNowSeconds();
    // "yyyy-MM-dd HH:mm:ss" in local time and in UTC.
    static std::string NowText();
    static std::string UtcNowText();

    // The state the static getters read; owned by the engine.
    static TimeState& state();
    static void Bind(TimeState* state);
};

}  // namespace engine
