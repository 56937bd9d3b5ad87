/*
 * Puts a window, sound and input around an engine and drives its frames on the real clock. Open
 * builds the window first, hands its ownership to the render module and keeps a plain pointer, so
 * the session must let go before the module drops the surface. Run then repeats one cycle: wait
 * for the limiter, poll input, run the engine's frame, measure it, and pass the measured time on
 * as the next step.
 */
#include "engine/desktop/DesktopSession.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/desktop/DesktopInput.h"
#include "engine/desktop/FrameLimiter.h"
#include "engine/desktop/MixerAudioDevice.h"
#include "engine/log/Log.h"
#include "engine/render/gl/RenderModule.h"

namespace engine {

namespace {
// A stall (a dragged window, a debugger) must not arrive as one huge step of real time.
constexpr float kLongestFrame = 0.25f;
}  // namespace

// Takes its own copy because sorting reorders it. Both percentiles are plain index picks without
// interpolation: 10 frames give the median from index 5, the upper of the two middle ones, and p95
// from index 9.
FrameStats FrameStats::From(std::vector<double> frameMs) {
    FrameStats s;
    s.frames = static_cast<int>(frameMs.size());
    if (frameMs.empty()) return s;
    std::sort(frameMs.begin(), frameMs.end());
    s.medianMs = frameMs[frameMs.size() / 2];
    s.p95Ms = frameMs[std::min(frameMs.size() - 1, frameMs.size() * 95 / 100)];
    s.maxMs = frameMs.back();
    return s;
}

std::unique_ptr<DesktopSession> DesktopSession::Open(Engine& engine, const WindowOptions& options,
                                                     std::string& error) {
    std::unique_ptr<DesktopWindow> window = DesktopWindow::Open(options, error);
    if (!window) {
        // The half-opened window was already destroyed inside DesktopWindow::Open, so nothing of
        // it is left when SDL goes down.
        SDL_Quit();
        return nullptr;
    }
    // Taken before the unique_ptr is moved away below; the window itself stays at the same address
    // under its new owner.
    DesktopWindow& w = *window;
    std::unique_ptr<DesktopSession> session(new DesktopSession(engine));
    session->window_ = &w;
    engine.Module<RenderModule>().SetSurface(std::move(window));
    session->input_ = std::make_unique<DesktopInput>(engine, w);
    std::string audioError;
    if (auto device = MixerAudioDevice::Open(audioError)) {
        engine.Module<AudioModule>().SetDevice(std::move(device));
    } else {
        Log::Warn(audioError + "; playing without sound");
    }
    return session;
}

DesktopSession::DesktopSession(Engine& engine) : engine_(engine) {}

DesktopSession::~DesktopSession() {
    // Input holds a reference to the window, so it goes before the surface is dropped. SDL_Quit
    // comes last because releasing the mixer and the window still calls into SDL.
    input_.reset();
    engine_.Module<AudioModule>().SetDevice(nullptr);
    engine_.Module<RenderModule>().SetSurface(nullptr);
    SDL_Quit();
}

bool DesktopSession::Run(const DesktopRunLimits& limits) {
    RenderModule& render = engine_.Module<RenderModule>();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const Uint64 start = SDL_GetPerformanceCounter();
    auto secondsSinceStart = [&] {
        return static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
    };
    FrameLimiter limiter = limits.uncapped
                               ? FrameLimiter(0.0)
                               : FrameLimiter::ForDisplay(window_->refreshRate(), window_->vsync());
    frameCap_ = limiter.capped() ? 1.0 / limiter.interval() : 0.0;
    double last = 0.0;
    std::vector<double> frameMs;
    float dt = 0.0f;
    for (int frame = 0; !engine_.quitRequested(); ++frame) {
        if (limits.frames >= 0 && frame >= limits.frames) break;
        // Compares with the end of the previous frame, so the last frame may run past the time
        // limit.
        if (limits.seconds >= 0.0f && last >= limits.seconds) break;
        if (double wait = limiter.WaitBeforeNextFrame(secondsSinceStart()); wait > 0.0)
            std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        // Reads the clock again because a sleep can overrun the time asked for.
        limiter.FrameStarted(secondsSinceStart());
        bool lastFrame = limits.frames >= 0 && frame == limits.frames - 1;
        // Without a frame count the last frame is not known in advance, so each one is captured
        // and the latest remains.
        if (!limits.screenshot.empty() && (lastFrame || limits.frames < 0)) render.CaptureNextFrame();
        input_->Poll(dt);
        engine_.Frame(dt);
        double now = secondsSinceStart();
        frameMs.push_back((now - last) * 1000.0);
        // Only the step is capped: a stall of 2 s is recorded as 2000 ms but moves the game by
        // 0.25 s.
        dt = std::min(static_cast<float>(now - last), kLongestFrame);
        last = now;
    }
    stats_ = FrameStats::From(std::move(frameMs));
    if (limits.screenshot.empty()) return true;
    return render.capturedFrame().WritePng(limits.screenshot);
}

}  // namespace engine
