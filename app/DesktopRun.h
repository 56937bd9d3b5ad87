#pragma once

#include <cstdint>
#include <string>

namespace housecat {

struct DesktopRunOptions {
    std::string scene;
    std::string dataDir;
    std::string assetsDir;
    std::string screenshot;
    std::string script;
    bool offline = false;
    uint32_t seed = 12345;
    int frames = -1;
    float seconds = -1.0f;
    bool uncapped = false;
    bool fullscreen = false;
};

// True when a window can be opened here (a display, or SDL's offscreen driver).
bool CanOpenWindow();

// Plays in a window on the real clock. Returns the exit code; kNoWindow when no window could be
// opened (also the exit code of a run that wanted a screenshot without a window).
int RunDesktop(const DesktopRunOptions& options);
constexpr int kNoWindow = 4;

}  // namespace housecat
