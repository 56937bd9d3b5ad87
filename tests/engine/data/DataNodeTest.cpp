/*
 * Checks which JSON numbers may be read as 64-bit integers and what happens to the others. The
 * first test parses small documents and asks the node directly; the second sends such numbers
 * through a scene load into a reflected component field, so the error has to gather its context on
 * the way out.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/data/DataNode.h"
#include "engine/reflect/TypeBuilder.h"
#include "support/Sandbox.h"

using namespace engine;

namespace {

class CountHolder : public Component {
public:
    int64_t count = 0;
    static void Reflect(TypeBuilder<CountHolder>& r) { r.Field("count", &CountHolder::count); }
};

// Whole numbers read as integers only inside int64; beyond it they are refused, never wrapped.
TEST(DataNode, IntegersAreReadOnlyWithinInt64) {
    struct Case {
        const char* json;
        bool integer;
        int64_t value;
    };
    // The limits are tried in both spellings. -2^63 is the lowest int64 and is exact as a double,
    // so "-9223372036854775808.0" is accepted, while 2^63 is one too many with or without the
    // ".0". A number in quotes is not converted.
    const Case cases[] = {
        {"3", true, 3},
        {"3.0", true, 3},
        {"-0.0", true, 0},
        {"9223372036854775807", true, INT64_MAX},
        {"-9223372036854775808", true, INT64_MIN},
        {"-9223372036854775808.0", true, INT64_MIN},
        {"3.5", false, 0},
        {"9223372036854775808", false, 0},
        {"18446744073709551615", false, 0},
        {"9223372036854775808.0", false, 0},
        {"1e30", false, 0},
        {"-1e30", false, 0},
        {"1e308", false, 0},
        {"\"7\"", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The value is wrapped in an object so that it has a name, which the error text checked
        // below must contain.
        DataDocument doc = DataDocument::Parse(std::string(R"({"field": )") + c.json + "}", "case.json");
        const DataNode field = doc.root()["field"];
        EXPECT_EQ(field.IsInteger(), c.integer);
        if (c.integer) {
            EXPECT_EQ(field.AsInt(), c.value);
        } else {
            try {
                (void)field.AsInt();
                // Records the failure without leaving the loop, so the remaining cases still run.
                ADD_FAILURE() << "read as an integer";
            } catch (const ContentError& e) {
                EXPECT_NE(std::string(e.what()).find("field"), std::string::npos) << e.what();
            }
        }
    }
}

// Bad content of this kind fails the scene load naming the scene, the object and the field.
TEST(DataNode, SceneWithAnIntegerBeyondInt64FailsNamingTheField) {
    test::Sandbox sandbox;
    // One number is written with an exponent, the other is the largest unsigned 64-bit integer, so
    // neither form may slip into the int64 field. The same sandbox takes both loads, so the second
    // follows a failed one.
    for (const char* number : {"1e30", "18446744073709551615"}) {
        SCOPED_TRACE(number);
        const std::string json =
            std::string(R"({"objects": [{"name": "Cat", "components": [{"type": "CountHolder", "count": )") +
            number + "}]}]}";
        try {
            sandbox.LoadSceneJson(json, "bad.json");
            ADD_FAILURE() << "expected an error";
        } catch (const ContentError& e) {
            for (const char* mention : {"bad.json", "Cat", "count"})
                EXPECT_NE(std::string(e.what()).find(mention), std::string::npos) << e.what();
        }
    }
}

}  // namespace

// The scene JSON above names the component by this type name.
HC_REGISTER_TYPE(CountHolder, Component)
