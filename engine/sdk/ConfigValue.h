#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace engine::sdk {

// Where a remote-configuration value came from.
enum class ValueSource { Static, Default, Remote };
const char* ValueSourceName(ValueSource source);

// One remote-configuration value. Values travel as text; the typed reads convert it the way the
// client's server does: a missing value reads false, 0, 0.0 and "".
class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

    // "true", "1", "yes", "on" (any case) read true; everything else false.
    bool BooleanValue() const;
    // Whole numbers as written; a decimal number is cut toward zero; anything else reads 0.
    int64_t LongValue() const;
    double DoubleValue() const;
    const std::string& StringValue() const { return text_; }
    ValueSource Source() const { return source_; }

private:
    std::string text_;
    ValueSource source_ = ValueSource::Static;
};

// An in-app default, given in its own type.
using ConfigDefault = std::variant<bool, int64_t, double, std::string>;
std::string ConfigDefaultText(const ConfigDefault& value);

}  // namespace engine::sdk
