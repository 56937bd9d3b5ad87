/*
 * Carries out the platform calls for one run and keeps their record, with gCurrent and each
 * state's previous_ forming a stack of installed states whose top receives the calls.
 */
#include "engine/platform/PlatformState.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

#include "engine/log/Log.h"

extern char** environ;

namespace engine {
namespace {

PlatformState* gCurrent = nullptr;

// Created on first use and never installed. Both flags are false, so it reports a network, logs
// toasts and only records URLs.
PlatformState& Standalone() {
    static PlatformState state(false, false);
    return state;
}

}  // namespace

PlatformState::PlatformState(bool offline, bool desktopRun)
    : reachability(offline ? NetworkReachability::NotReachable
                           : NetworkReachability::ReachableViaLocalAreaNetwork),
      desktop(desktopRun) {}

// Uninstalling first keeps gCurrent from pointing at a destroyed state. The reaping does not wait
// for launchers still running.
PlatformState::~PlatformState() {
    if (installed_) Uninstall();
    ReapLaunchers();
}

PlatformState& PlatformState::Current() {
    return gCurrent ? *gCurrent : Standalone();
}

void PlatformState::Install() {
    if (installed_) return;
    previous_ = gCurrent;
    gCurrent = this;
    installed_ = true;
}

void PlatformState::Uninstall() {
    if (!installed_) return;
    if (gCurrent == this) gCurrent = previous_;
    installed_ = false;
}

void PlatformState::ShowToast(std::string_view text, ToastDuration duration) {
    Toast toast{std::string(text), duration};
    if (desktop) {
        // Copied, not moved, because toasts takes the same toast below.
        pendingToasts.push_back(toast);
    } else {
        Log::Info("Toast: " + toast.text);
    }
    toasts.push_back(std::move(toast));
}

bool PlatformState::OpenURL(std::string_view url) {
    if (!Platform::IsOpenableURL(url)) {
        Log::Warn("OpenURL refused \"" + std::string(url) + "\": only http and https addresses are opened");
        return false;
    }
    // Recorded before the launch, so an address stays in the list even when Launch fails and false
    // is returned.
    openedURLs.emplace_back(url);
    return !desktop || Launch(openedURLs.back());
}

bool PlatformState::Launch(const std::string& url) {
    // The address is one argument of the launcher: no shell ever parses it.
    std::string program = "xdg-open";
    // A copy, because argv needs writable char pointers.
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so rc rather than errno goes to strerror.
    const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Log::Error("Could not open " + url + ": xdg-open: " + std::strerror(rc));
        return false;
    }
    launchers_.push_back(pid);
    return true;
}

void PlatformState::ReapLaunchers() {
    std::erase_if(launchers_, [](pid_t pid) {
        int status = 0;
        // With WNOHANG, 0 means still running and keeps the entry; the pid of a finished child or
        // -1 for an error drops it.
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

}  // namespace engine
