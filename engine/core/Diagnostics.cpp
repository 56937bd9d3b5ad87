/*
 * Sends engine warnings and errors to one replaceable sink, or to stderr while none is set.
 */
#include "engine/core/Diagnostics.h"

#include <cstdio>
#include <string>

namespace engine {

namespace {
// Built on first use, so a report made during static initialisation finds it ready.
std::function<void(bool, std::string_view)>& Sink() {
    static std::function<void(bool, std::string_view)> sink;
    return sink;
}
void Emit(bool isError, std::string_view message) {
    if (Sink()) {
        Sink()(isError, message);
        return;
    }
    // The precision is given because a string_view need not be null-terminated.
    std::fprintf(stderr, "%s %.*s\n", isError ? "[error]" : "[warning]", static_cast<int>(message.size()),
                 message.data());
}
}  // namespace

void ReportError(std::string_view message) { Emit(true, message); }
void ReportWarning(std::string_view message) { Emit(false, message); }
void SetDiagnosticsSink(std::function<void(bool, std::string_view)> sink) { Sink() = std::move(sink); }

}  // namespace engine
