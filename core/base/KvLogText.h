#pragma once

#include <charconv>
#include <concepts>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace kvdetail {

template <class T>
concept HasToString = requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string>;
};

template <class T>
concept Streamable = requires(std::ostream& os, const T& v) {
    os << v;
};

// The plain text of a logged value: text as it is, numbers in their shortest exact form, booleans
// as "True" and "False", otherwise the value's own ToString() or stream form.
template <class T>
std::string ToLogText(const T& value) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_pointer_v<V> && std::is_convertible_v<const V&, std::string_view>) {
        return value ? std::string(value) : std::string();
    } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<V, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<V, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_arithmetic_v<V>) {
        char buffer[64];
        auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
        return error == std::errc() ? std::string(buffer, end) : std::string();
    } else if constexpr (std::is_enum_v<V>) {
        return ToLogText(static_cast<std::underlying_type_t<V>>(value));
    } else if constexpr (HasToString<V>) {
        return std::string(value.ToString());
    } else {
        static_assert(Streamable<V>, "no text form for this value");
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

}  // namespace kvdetail
