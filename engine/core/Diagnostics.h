#pragma once

#include <functional>
#include <string_view>

namespace engine {

// Where the engine's own warnings and errors go; the log module routes them to the log.
void ReportError(std::string_view message);
void ReportWarning(std::string_view message);
void SetDiagnosticsSink(std::function<void(bool isError, std::string_view message)> sink);

}  // namespace engine
