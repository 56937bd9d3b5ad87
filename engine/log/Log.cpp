/*
 * Writes log lines to stderr through one shared spdlog logger and hands each written line to the
 * live captures. Info, Warn and Error all end in Write, which first drops switched-off Info lines,
 * then logs, then feeds the captures. One mutex guards both the list of captures and the lines
 * inside them, so a capture can be read while other threads log.
 */
#include "engine/log/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>

#include "engine/core/Diagnostics.h"

namespace engine {
namespace {

// Relaxed order is enough because the flag guards no other data.
std::atomic<bool> gEnabled{true};

struct Captures {
    std::mutex mutex;
    std::vector<Log::Capture*> active;
};

// Built on first use, so it is ready even for lines logged during static initialisation.
Captures& captures() {
    static Captures c;
    return c;
}

spdlog::logger& logger() {
    static const std::shared_ptr<spdlog::logger> instance = [] {
        auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        auto made = std::make_shared<spdlog::logger>("housecat", std::move(sink));
        made->set_pattern("[%H:%M:%S.%e] [%l] %v");
        made->set_level(spdlog::level::info);
        return made;
    }();
    return *instance;
}

spdlog::level::level_enum ToSpd(Log::Level level) {
    switch (level) {
        case Log::Level::Info:
            return spdlog::level::info;
        case Log::Level::Warn:
            return spdlog::level::warn;
        case Log::Level::Error:
            break;
    }
    return spdlog::level::err;
}

// The engine's own warnings and errors (failed hooks, bad content) go to this log too, so captures
// see them; being warnings and errors, the switch never hides them.
const bool gDiagnosticsRouted = [] {
    SetDiagnosticsSink([](bool isError, std::string_view message) {
        Log::Write(isError ? Log::Level::Error : Log::Level::Warn, message);
    });
    return true;
}();

}  // namespace

void Log::Info(std::string_view text) {
    Write(Level::Info, text);
}
void Log::Warn(std::string_view text) {
    Write(Level::Warn, text);
}
void Log::Error(std::string_view text) {
    Write(Level::Error, text);
}

void Log::Write(Level level, std::string_view text) {
    if (level == Level::Info && !gEnabled.load(std::memory_order_relaxed)) return;
    // The text is an argument, not the format, so braces in a message print as they are.
    logger().log(ToSpd(level), "{}", text);
    auto& c = captures();
    // The mutex is not recursive, so nothing reached from Add may log or read a capture.
    std::lock_guard lock(c.mutex);
    for (Capture* capture : c.active) capture->Add(level, text);
}

void Log::SetEnabled(bool enabled) {
    gEnabled.store(enabled, std::memory_order_relaxed);
}
bool Log::enabled() {
    return gEnabled.load(std::memory_order_relaxed);
}

// The list holds this object's address, so it relies on captures not being copyable, and on the
// destructor taking the address out again.
Log::Capture::Capture() {
    auto& c = captures();
    std::lock_guard lock(c.mutex);
    c.active.push_back(this);
}

Log::Capture::~Capture() {
    auto& c = captures();
    std::lock_guard lock(c.mutex);
    std::erase(c.active, this);
}

// Runs with the mutex already held by Write.
void Log::Capture::Add(Level level, std::string_view text) {
    lines_.push_back({level, std::string(text)});
}

// Returns a copy, which the caller can walk without the lock while more lines arrive.
std::vector<Log::Line> Log::Capture::lines() const {
    std::lock_guard lock(captures().mutex);
    return lines_;
}

// Counts lines, not occurrences: a line holding the fragment twice adds one.
size_t Log::Capture::Count(std::string_view fragment) const {
    std::lock_guard lock(captures().mutex);
    return static_cast<size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& line) {
        return line.text.find(fragment) != std::string::npos;
    }));
}

void Log::Capture::Clear() {
    std::lock_guard lock(captures().mutex);
    lines_.clear();
}

}  // namespace engine
