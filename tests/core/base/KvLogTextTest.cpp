/*
 * Pins the log text that ToLogText gives for numbers, bools, characters, strings, enums and a type
 * with its own ToString.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/base/KvLogText.h"

namespace {

enum class Mood { Calm = 0, Angry = 3 };

struct Named {
    std::string ToString() const { return "named"; }
};

TEST(KvLogText, PlainTextOfValues) {
    using kvdetail::ToLogText;
    const char* none = nullptr;
    EXPECT_EQ(ToLogText(42), "42");
    EXPECT_EQ(ToLogText(-7L), "-7");
    EXPECT_EQ(ToLogText(1.5f), "1.5");
    // 0.1f widened to double is about 0.10000000149, so printing with double precision would fail
    // here.
    EXPECT_EQ(ToLogText(0.1f), "0.1");
    EXPECT_EQ(ToLogText(0.1), "0.1");
    EXPECT_EQ(ToLogText(100.0f), "100");
    EXPECT_EQ(ToLogText(true), "True");
    EXPECT_EQ(ToLogText(false), "False");
    EXPECT_EQ(ToLogText('x'), "x");
    EXPECT_EQ(ToLogText("hello"), "hello");
    EXPECT_EQ(ToLogText(std::string("text")), "text");
    // A null string gives empty text and must not be read through.
    EXPECT_EQ(ToLogText(none), "");
    EXPECT_EQ(ToLogText(Mood::Angry), "3");
    EXPECT_EQ(ToLogText(Named{}), "named");
}

}  // namespace
