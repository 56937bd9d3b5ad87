/*
 * Converts configuration text to typed values and typed defaults to text. The numeric reads trim
 * the text and demand that all of it parses, falling back to zero; LongValue tries a whole number
 * first and then ParseDouble. ConfigDefaultText goes the other way, giving a default the text form
 * that the typed reads understand.
 */
#include "engine/sdk/ConfigValue.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace engine::sdk {

const char* ValueSourceName(ValueSource source) {
    switch (source) {
        case ValueSource::Remote:
            return "remote";
        case ValueSource::Default:
            return "default";
        case ValueSource::Static:
            break;
    }
    return "static";
}

namespace {

std::string Trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

bool ParseDouble(const std::string& text, double& out) {
    const std::string t = Trimmed(text);
    if (t.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(t.c_str(), &end);
    // Rejects trailing text such as "12abc", overflow such as 1e999, and the "inf" and "nan" that
    // strtod accepts. errno is cleared beforehand because strtod doesn't reset it on success.
    if (end != t.c_str() + t.size() || errno == ERANGE || !std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace

bool ConfigValue::BooleanValue() const {
    std::string t = Trimmed(text_);
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
    return t == "true" || t == "1" || t == "yes" || t == "on";
}

int64_t ConfigValue::LongValue() const {
    const std::string t = Trimmed(text_);
    if (t.empty()) return 0;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(t.c_str(), &end, 10);
    // Whole numbers return here without passing through a double, which would round large ones.
    // "-3.9" stops at the point, so it is parsed as a double below and cut to -3.
    if (end == t.c_str() + t.size() && errno != ERANGE) return v;
    double d = 0;
    // Beyond the 64-bit range a decimal number reads 0 rather than an undefined conversion.
    if (!ParseDouble(t, d) || std::fabs(d) >= 9.2e18) return 0;
    return static_cast<int64_t>(std::trunc(d));
}

double ConfigValue::DoubleValue() const {
    double d = 0;
    return ParseDouble(text_, d) ? d : 0.0;
}

std::string ConfigDefaultText(const ConfigDefault& value) {
    struct Visitor {
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int64_t i) const { return std::to_string(i); }
        std::string operator()(double d) const {
            // The shortest text that reads back as the same number.
            for (int precision : {15, 17}) {
                std::ostringstream out;
                out.precision(precision);
                out << d;
                // 15 digits keep 0.1 as "0.1"; the sum 0.1 + 0.2 doesn't read back from 15, so it
                // gets 17, enough to restore any finite double.
                if (precision == 17 || std::strtod(out.str().c_str(), nullptr) == d) return out.str();
            }
            return {};
        }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace engine::sdk
