#include "engine/sdk/SdkLog.h"

#include <spdlog/spdlog.h>

namespace engine::sdk {

void SdkLogInfo(std::string_view text) {
    spdlog::info("{}", text);
}

void SdkLogWarn(std::string_view text) {
    spdlog::warn("{}", text);
}

void OpenUrlOnPlatform(const std::string& url) {
    SdkLogInfo("open URL " + url);
}

}  // namespace engine::sdk
