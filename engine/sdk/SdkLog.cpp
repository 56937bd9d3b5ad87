/*
 * Forwards each call unchanged to the engine's log or platform layer, so SdkLog.h needs neither of
 * their headers.
 */
#include "engine/sdk/SdkLog.h"

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"

namespace engine::sdk {

void SdkLogInfo(std::string_view text) {
    Log::Info(text);
}

void SdkLogWarn(std::string_view text) {
    Log::Warn(text);
}

void OpenUrlOnPlatform(const std::string& url) {
    Platform::OpenURL(url);
}

}  // namespace engine::sdk
