#pragma once

#include <string>
#include <string_view>

namespace engine::sdk {

// The stand-ins' messages go to the engine's log, so its switch silences them too. Keys never go here.
void SdkLogInfo(std::string_view text);
void SdkLogWarn(std::string_view text);

// The platform bridge's URL opener (http and https only, no shell).
void OpenUrlOnPlatform(const std::string& url);

}  // namespace engine::sdk
