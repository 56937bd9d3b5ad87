#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/MainThreadQueue.h"

namespace engine {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

enum class ToastDuration { Short = 0, Long = 1 };

struct Toast {
    std::string text;
    ToastDuration duration = ToastDuration::Short;
};

class PlatformState;

// The device around the game. State belongs to the running engine (its platform module), so every
// engine starts fresh; with no engine running the calls act on a standalone state. Main thread only,
// except mainThreadQueue().Post, which any thread may call.
class Platform {
public:
    // Queued for drawing on desktop, written to the log headless; recorded either way.
    static void ShowToast(std::string_view text, ToastDuration duration = ToastDuration::Short);
    // Every toast of this run, oldest first.
    static const std::vector<Toast>& Toasts();
    // Toasts shown since the last call, for the desktop drawer.
    static std::vector<Toast> TakePendingToasts();

    // Only http and https addresses are opened (on desktop by xdg-open, started without a shell);
    // anything else is refused with a warning and false. Headless runs only record the address; false
    // too when the launcher could not be started.
    static bool OpenURL(std::string_view url);
    // Addresses accepted by OpenURL in this run, oldest first.
    static const std::vector<std::string>& OpenedURLs();

    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    static const std::string& applicationIdentifier();
    static void SetApplicationIdentifier(std::string identifier);

    static bool isEditor() { return false; }

    // The folder for saved data (preference store, SDK logs); empty with no engine running.
    static const std::filesystem::path& dataDirectory();

    // Work for the main thread, run in the frame's main-thread phase.
    static MainThreadQueue& mainThreadQueue();

    // True for the addresses OpenURL accepts.
    static bool IsOpenableURL(std::string_view url);
};

}  // namespace engine
