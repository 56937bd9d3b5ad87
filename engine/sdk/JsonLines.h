#pragma once

#include <string>

namespace engine::sdk {

// Appends one line of text to a file, creating the file and its folder when missing. False (with a
// warning) when the file cannot be written. An empty path writes nothing and reports false.
bool AppendLine(const std::string& path, const std::string& line);

// `<dir>/<file>`, or empty when the folder is unset.
std::string DataFilePath(const std::string& dir, const std::string& file);

}  // namespace engine::sdk
