#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work handed to the main thread from any thread; drained once per frame after the physics steps.
class MainThreadQueue {
public:
    void Post(std::function<void()> work);
    // Runs everything posted so far; work posted while draining waits for the next frame.
    void Drain();
    size_t Pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace engine
