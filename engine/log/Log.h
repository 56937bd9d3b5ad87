#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The engine's log. One switch for the whole process: while it is off informational lines are
// dropped everywhere, captures included; warnings and errors are always written, so a fault is never
// hidden by a quiet build. Safe to call from any thread.
class Log {
public:
    enum class Level { Info, Warn, Error };

    struct Line {
        Level level;
        std::string text;
    };

    static void Info(std::string_view text);
    static void Warn(std::string_view text);
    static void Error(std::string_view text);
    static void Write(Level level, std::string_view text);

    // The switch for informational lines.
    static void SetEnabled(bool enabled);
    static bool enabled();

    // Collects every line written while it lives (for tests). Captures may nest; each sees every line.
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

        std::vector<Line> lines() const;
        // Lines whose text contains `fragment`, at any level.
        size_t Count(std::string_view fragment) const;
        bool Contains(std::string_view fragment) const { return Count(fragment) > 0; }
        void Clear();

    private:
        friend class Log;
        void Add(Level level, std::string_view text);
        std::vector<Line> lines_;
    };
};

}  // namespace engine
