#include "engine/desktop/DesktopSession.h"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/desktop/DesktopInput.h"
#include "engine/desktop/MixerAudioDevice.h"
#include "engine/log/Log.h"
#include "engine/render/gl/RenderModule.h"

namespace engine {

namespace {
// A stall (a dragged window, a debugger) must not arrive as one huge step of real time.
constexpr float kLongestFrame = 0.25f;
}  // namespace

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
        SDL_Quit();
        return nullptr;
    }
    DesktopWindow& w = *window;
    std::unique_ptr<DesktopSession> session(new DesktopSession(engine));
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
    input_.reset();
    engine_.Module<AudioModule>().SetDevice(nullptr);
    engine_.Module<RenderModule>().SetSurface(nullptr);
    SDL_Quit();
}

bool DesktopSession::Run(const DesktopRunLimits& limits) {
    RenderModule& render = engine_.Module<RenderModule>();
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 start = SDL_GetPerformanceCounter();
    Uint64 last = start;
    std::vector<double> frameMs;
    float dt = 0.0f;
    for (int frame = 0; !engine_.quitRequested(); ++frame) {
        if (limits.frames >= 0 && frame >= limits.frames) break;
        double elapsed = static_cast<double>(last - start) / static_cast<double>(frequency);
        if (limits.seconds >= 0.0f && elapsed >= limits.seconds) break;
        bool lastFrame = limits.frames >= 0 && frame == limits.frames - 1;
        if (!limits.screenshot.empty() && (lastFrame || limits.frames < 0)) render.CaptureNextFrame();
        input_->Poll(dt);
        engine_.Frame(dt);
        Uint64 now = SDL_GetPerformanceCounter();
        double seconds = static_cast<double>(now - last) / static_cast<double>(frequency);
        frameMs.push_back(seconds * 1000.0);
        dt = std::min(static_cast<float>(seconds), kLongestFrame);
        last = now;
    }
    stats_ = FrameStats::From(std::move(frameMs));
    if (limits.screenshot.empty()) return true;
    return render.capturedFrame().WritePng(limits.screenshot);
}

}  // namespace engine
