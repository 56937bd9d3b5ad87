// Limits of scene content: nesting depth, layer numbers, and the project's time settings.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/time/Time.h"
#include "support/Sandbox.h"

using namespace engine;

namespace {

// {"objects": [{"name": "N0", "children": [{"name": "N1", "children": [...]}]}]}, `depth` levels below the root.
std::string Nested(int depth) {
    // The text is built from both ends: `open` grows forwards while each closing part is put in
    // front of `close`, so the innermost object closes first. Depth 1 gives N0 opening a children
    // array, N1 inside it, and then "}" followed by "]}". The chain holds depth + 1 objects, N0 to
    // N<depth>.
    std::string open, close;
    for (int i = 0; i <= depth; ++i) {
        open += "{\"name\": \"N" + std::to_string(i) + "\"" + (i < depth ? ", \"children\": [" : "");
        close = (i < depth ? "]}" : "}") + close;
    }
    return "{\"objects\": [" + open + close + "]}";
}

// Gives the message of the ContentError, or an empty string when the scene loads. Other exception
// types are not caught and so fail the calling test.
std::string ErrorOf(test::Sandbox& sandbox, const std::string& json, const std::string& name) {
    try {
        sandbox.LoadSceneJson(json, name);
    } catch (const ContentError& e) {
        return e.what();
    }
    return "";
}

TEST(SceneLimits, NestingUpToTheLimitLoads) {
    test::Sandbox sandbox;
    EXPECT_EQ(ErrorOf(sandbox, Nested(SceneBuilder::kMaxDepth), "deep.json"), "");
    // Looking up the deepest object shows that the chain was built to its end and not quietly cut
    // short.
    EXPECT_NE(SceneObject::Find("N" + std::to_string(SceneBuilder::kMaxDepth)), nullptr);
}

TEST(SceneLimits, NestingPastTheLimitIsRefusedNamingTheFileAndPath) {
    test::Sandbox sandbox;
    // Far past the depth that used to overflow the stack under the sanitisers.
    for (int depth : {SceneBuilder::kMaxDepth + 1, 5000}) {
        // At one level too many the chain ends at N257, so N256 is the object whose children go
        // too deep and the one the message names. The depth of 5000 must stop at the same object.
        std::string e = ErrorOf(sandbox, Nested(depth), "deep.json");
        // Searching backwards from position 0 can match at the start alone, which makes this a
        // starts-with check. The path in the message runs through hundreds of names, so the
        // failure output is cut to 200 characters.
        EXPECT_EQ(e.rfind("deep.json: object 'N0/N1/N2/", 0), 0u) << e.substr(0, 200);
        EXPECT_NE(e.find("/N256': its children nest deeper than 256 levels"), std::string::npos) << e.substr(0, 200);
        // A refused scene leaves none of its outer objects behind.
        EXPECT_EQ(sandbox.engine().objectCount(), 0u);
    }
}

TEST(SceneLimits, LayersOutsideZeroTo31AreRefused) {
    test::Sandbox sandbox;
    // The last two numbers are 2^32 and 2^32 + 1, which would turn into the valid layers 0 and 1
    // if they were cut to 32 bits before the range check. The entries are pasted in as raw JSON,
    // so the layer name brings its own quotes.
    for (const char* layer : {"32", "-1", "4294967296", "4294967297", "\"NoSuchLayer\""}) {
        std::string e = ErrorOf(sandbox, std::string(R"({"objects": [{"name": "A", "layer": )") + layer + "}]}",
                                "layers.json");
        EXPECT_NE(e.find("layers.json: object 'A'"), std::string::npos) << layer << ": " << e;
        EXPECT_NE(e.find("unknown layer"), std::string::npos) << layer << ": " << e;
    }
    EXPECT_EQ(ErrorOf(sandbox, R"({"objects": [{"name": "A", "layer": 31}]})", "ok.json"), "");
}

// A temporary project directory holding one project.json with the given time settings. It lives as
// long as the object does, so Error has to be called before the object goes out of scope.
struct ProjectDir {
    std::filesystem::path dir;
    explicit ProjectDir(const std::string& time) {
        // mkdtemp writes the chosen name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/hc_project_XXXXXX";
        dir = mkdtemp(pattern);
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before Load reads it.
        std::ofstream(dir / "project.json") << "{\"scenes\": [], \"time\": " << time << "}";
    }
    ~ProjectDir() {
        std::error_code ec;
        // The error_code overload reports failure through `ec` instead of throwing, which matters
        // inside a destructor.
        std::filesystem::remove_all(dir, ec);
    }
    std::string Error() const {
        Project p;
        try {
            p.Load(dir.string());
        } catch (const ContentError& e) {
            return e.what();
        }
        return "";
    }
};

TEST(ProjectTime, OutOfRangeStepsAreRefusedNamingTheField) {
    struct Case {
        const char* time;
        const char* field;
    } cases[] = {
        {R"({"fixedDeltaTime": 1e-9})", "time.fixedDeltaTime"},
        {R"({"fixedDeltaTime": 0})", "time.fixedDeltaTime"},
        {R"({"fixedDeltaTime": -0.02})", "time.fixedDeltaTime"},
        {R"({"fixedDeltaTime": 2})", "time.fixedDeltaTime"},
        {R"({"fixedDeltaTime": "fast"})", "time.fixedDeltaTime"},
        {R"({"maximumDeltaTime": 0})", "time.maximumDeltaTime"},
        {R"({"maximumDeltaTime": -1})", "time.maximumDeltaTime"},
        {R"({"maximumDeltaTime": 1e9})", "time.maximumDeltaTime"},
        {R"({"fixedDeltaTime": 0.1, "maximumDeltaTime": 0.05})", "time.maximumDeltaTime"},
        {R"({"fixedDeltaTime": 0.0001, "maximumDeltaTime": 5})", "time.maximumDeltaTime"},
    };
    // The message must name the field at fault. When both steps are given and do not fit together,
    // as with a maximum of 0.05 below a fixed step of 0.1, the error is reported against
    // maximumDeltaTime.
    for (const Case& c : cases) {
        ProjectDir p(c.time);
        std::string e = p.Error();
        EXPECT_NE(e.find("project.json: " + std::string(c.field)), std::string::npos) << c.time << ": " << e;
    }
    EXPECT_EQ(ProjectDir(R"({"fixedDeltaTime": 0.01, "maximumDeltaTime": 0.25})").Error(), "");
    // A step of 0.0001 is accepted by itself, so the last row of the table is refused because of
    // its maximum.
    EXPECT_EQ(ProjectDir(R"({"fixedDeltaTime": 0.0001})").Error(), "");
}


TEST(TimeFixedStep, AStepBelowTheSmallestRunsAtTheSmallestWithAWarning) {
    TimeState state;
    // Time works on whichever state is bound, here one local to this test. The capture must exist
    // before the first step is set, or the warning would be missed.
    Time::Bind(&state);
    Log::Capture warnings;
    // Slow motion at a factor of 0.002: 0.02 * 0.002. The old check kept the normal step silently.
    Time::SetFixedDeltaTime(0.00004f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), Time::kMinFixedDeltaTime);
    EXPECT_EQ(warnings.Count("Time.fixedDeltaTime"), 1u);
    Time::SetFixedDeltaTime(Time::kMinFixedDeltaTime);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), Time::kMinFixedDeltaTime) << "the smallest step itself is taken";
    Time::SetFixedDeltaTime(0.02f);
    // Zero, negative and non-finite values are ignored and the earlier 0.02 stays, unlike steps
    // that are merely too small or too large, which are moved to the nearest limit.
    for (float bad : {0.0f, -1.0f, NAN, INFINITY}) {
        Time::SetFixedDeltaTime(bad);
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f) << bad;
    }
    Time::SetFixedDeltaTime(3.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), Time::kMaxFixedDeltaTime);
    EXPECT_EQ(warnings.Count("Time.fixedDeltaTime"), 1u) << "once per engine";
    // `state` is about to go out of scope, so it is unbound first and Time keeps no pointer to it.
    Time::Bind(nullptr);
}

}  // namespace
