#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/Platform.h"

namespace engine {

// What the platform bridge knows and has done during one engine run.
class PlatformState {
public:
    // `desktop`: toasts are drawn and URLs launched; otherwise toasts are logged and URLs recorded.
    PlatformState(bool offline, bool desktop);
    ~PlatformState();
    PlatformState(const PlatformState&) = delete;
    PlatformState& operator=(const PlatformState&) = delete;

    // The state Platform's calls reach: the newest installed one, else a standalone one.
    static PlatformState& Current();
    // Makes this state current until Uninstall, which brings back the one current before.
    void Install();
    void Uninstall();

    void ShowToast(std::string_view text, ToastDuration duration);
    bool OpenURL(std::string_view url);
    // Collects finished URL launchers so none stays a zombie.
    void ReapLaunchers();
    size_t runningLaunchers() const { return launchers_.size(); }

    std::vector<Toast> toasts;
    std::vector<Toast> pendingToasts;
    std::vector<std::string> openedURLs;
    NetworkReachability reachability;
    std::string applicationIdentifier;
    std::filesystem::path dataDirectory;
    MainThreadQueue queue;
    bool desktop;

private:
    bool Launch(const std::string& url);

    std::vector<pid_t> launchers_;
    PlatformState* previous_ = nullptr;
    bool installed_ = false;
};

}  // namespace engine
