/*
 * Builds data-file paths and appends lines to files, opening the file anew for each line.
 */
#include "engine/sdk/JsonLines.h"

#include <filesystem>
#include <fstream>

#include "engine/sdk/SdkLog.h"

namespace engine::sdk {

bool AppendLine(const std::string& path, const std::string& line) {
    if (path.empty()) return false;
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    std::ofstream out(path, std::ios::app | std::ios::binary);
    if (out) out << line << '\n';
    // Flushing before the check brings buffered write errors to light; a failed folder creation
    // also surfaces here, when the file couldn't be opened.
    out.flush();
    if (!out) {
        SdkLogWarn("cannot append to " + path);
        return false;
    }
    return true;
}

std::string DataFilePath(const std::string& dir, const std::string& file) {
    if (dir.empty() || file.empty()) return {};
    return (std::filesystem::path(dir) / file).string();
}

}  // namespace engine::sdk
