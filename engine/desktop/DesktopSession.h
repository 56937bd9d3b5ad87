#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/desktop/DesktopWindow.h"

namespace engine {

class Engine;
class DesktopInput;

// When a desktop run stops, and what it leaves behind.
struct DesktopRunLimits {
    int frames = -1;         // stop after this many frames (negative: no limit)
    float seconds = -1.0f;   // stop after this much real time (negative: no limit)
    std::string screenshot;  // PNG of the last frame, when set
    bool uncapped = false;   // frames as fast as they come (benchmarks), not paced to the display
};

struct FrameStats {
    int frames = 0;
    double medianMs = 0.0;
    double p95Ms = 0.0;
    double maxMs = 0.0;
    static FrameStats From(std::vector<double> frameMs);
};

// The desktop front end around a running engine: the window (handed to the render module), the
// audio device (a silent game when there is none), and the event pump. The engine must outlive it;
// closing it gives the window and the audio device back and shuts SDL down.
class DesktopSession {
public:
    // Nullptr with `error` set when no window can be opened.
    static std::unique_ptr<DesktopSession> Open(Engine& engine, const WindowOptions& options,
                                                std::string& error);
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // Frames on the real clock until the game quits or a limit is reached. False when the
    // screenshot could not be written.
    bool Run(const DesktopRunLimits& limits);
    const FrameStats& stats() const { return stats_; }
    // The frame rate the last run was held to; 0 when it ran uncapped.
    double frameCap() const { return frameCap_; }
    DesktopInput& input() { return *input_; }

private:
    explicit DesktopSession(Engine& engine);
    Engine& engine_;
    // Owned by the render module, which keeps it until this session ends.
    DesktopWindow* window_ = nullptr;
    std::unique_ptr<DesktopInput> input_;
    FrameStats stats_;
    double frameCap_ = 0.0;
};

}  // namespace engine
