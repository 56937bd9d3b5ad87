/*
 * Forwards Platform's static calls to PlatformState::Current(), looked up afresh on each call, so
 * the same call reaches another state once an engine starts or ends; IsOpenableURL alone works on
 * its argument without any state.
 */
#include "engine/platform/Platform.h"

#include <cctype>

#include "engine/platform/PlatformState.h"

namespace engine {

void Platform::ShowToast(std::string_view text, ToastDuration duration) {
    PlatformState::Current().ShowToast(text, duration);
}

const std::vector<Toast>& Platform::Toasts() {
    return PlatformState::Current().toasts;
}

std::vector<Toast> Platform::TakePendingToasts() {
    std::vector<Toast> taken;
    // Swapping with an empty vector hands the queue over and leaves it empty for the next call;
    // the full record in toasts is untouched.
    taken.swap(PlatformState::Current().pendingToasts);
    return taken;
}

bool Platform::OpenURL(std::string_view url) {
    return PlatformState::Current().OpenURL(url);
}

const std::vector<std::string>& Platform::OpenedURLs() {
    return PlatformState::Current().openedURLs;
}

NetworkReachability Platform::internetReachability() {
    return PlatformState::Current().reachability;
}

void Platform::SetInternetReachability(NetworkReachability reachability) {
    PlatformState::Current().reachability = reachability;
}

const std::string& Platform::applicationIdentifier() {
    return PlatformState::Current().applicationIdentifier;
}

void Platform::SetApplicationIdentifier(std::string identifier) {
    PlatformState::Current().applicationIdentifier = std::move(identifier);
}

const std::filesystem::path& Platform::dataDirectory() {
    return PlatformState::Current().dataDirectory;
}

MainThreadQueue& Platform::mainThreadQueue() {
    return PlatformState::Current().queue;
}

bool Platform::IsOpenableURL(std::string_view url) {
    size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return false;
    std::string scheme;
    for (char c : url.substr(0, schemeEnd))
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "http" && scheme != "https") return false;
    const std::string_view rest = url.substr(schemeEnd + 3);
    if (rest.empty() || rest.front() == '/') return false;  // no host
    // Whitespace and control characters are never part of a valid address.
    for (char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f) return false;
    }
    return true;
}

}  // namespace engine
