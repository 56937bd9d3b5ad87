/*
 * Exercises the static helpers of KvUtilities: text and number formatting, angles and curves,
 * random draws, cached waits, component lookup, effects, materials, toasts and navigation. Pure
 * functions run through tables of inputs and expected results without an engine. Helpers that work
 * on scene objects or time run inside a Sandbox, which creates the objects and advances the
 * frames. The navigation tests share a fixture that lays a floor and builds the mesh before a
 * point is asked for. Several helpers keep state in a variable passed by the caller, such as the
 * list of drawn numbers or the effect slot, so those tests call them repeatedly on the same
 * variable.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <set>

#include "core/constants/KvConstants.h"
#include "core/utilities/KvUtilities.h"
#include "engine/data/DataNode.h"
#include "engine/nav/NavGeometrySource.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavModule.h"
#include "engine/object/Objects.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "support/Sandbox.h"

using engine::Vector3;

namespace {

// A navigation-static slab standing in for a floor collider.
class UtilNavSlab : public engine::Component, public engine::NavGeometrySource {
public:
    // Half sizes, so the slab measures 10 by 0.2 by 10.
    Vector3 halfExtents{5, 0.1f, 5};
    bool contributesToNavMesh() const override { return true; }
    // Takes position and rotation from the transform at the time of the call, so the slab must be
    // in place before the mesh is built; the transform's scale is not used.
    void CollectNavGeometry(engine::NavGeometry& out) const override {
        out.AddBox(transform()->position(), halfExtents, transform()->rotation());
    }
};

// Has no state, so the lookup tests tell instances apart by address alone.
class Marker : public engine::Component {};

void ExpectVec(Vector3 expected, Vector3 actual, float tol = 1e-4f) {
    EXPECT_NEAR(expected.x, actual.x, tol);
    EXPECT_NEAR(expected.y, actual.y, tol);
    EXPECT_NEAR(expected.z, actual.z, tol);
}

}  // namespace

HC_REGISTER_TYPE(UtilNavSlab, engine::Component)
HC_REGISTER_TYPE(Marker, engine::Component)

TEST(KvUtilitiesText, TimerStringIsMinutesAndSecondsRoundedDown) {
    // Fractions of a second are cut off, not rounded: 75.9 gives 1 min 15 s. Minutes never roll
    // over into hours, so 6000 s prints as 100:00 and the field grows past two digits.
    struct Case {
        float value;
        const char* text;
    } cases[] = {{0, "00:00"},    {59.99f, "00:59"}, {60, "01:00"},      {75.9f, "01:15"},
                 {3600, "60:00"}, {6000, "100:00"},  {5999.5f, "99:59"}, {9.5f, "00:09"}};
    for (const Case& c : cases) EXPECT_EQ(c.text, KvUtilities::ToTimerString(c.value)) << c.value;
}

// Values no clock reaches print something defined: NaN as zero, anything beyond a thousand
// million seconds (infinities included) as that bound with its sign.
TEST(KvUtilitiesText, TimerStringOfNonFiniteAndHugeValuesIsBounded) {
    const float inf = std::numeric_limits<float>::infinity();
    const float max = std::numeric_limits<float>::max();
    const std::string top = KvUtilities::ToTimerString(1e9f);
    const std::string bottom = KvUtilities::ToTimerString(-1e9f);
    // 16666666 minutes are 999999960 s, which leaves 40 s. For negative input the minutes round
    // down while the seconds keep the sign of the remainder, hence -16666667 with -40, and -1 s
    // becomes -01:-01.
    EXPECT_EQ("16666666:40", top);
    EXPECT_EQ("-16666667:-40", bottom);
    // 3e18 would still fit a 64-bit integer, yet it is held to the same bound as the largest float
    // and infinity.
    struct Case {
        float value;
        std::string text;
    } cases[] = {{std::numeric_limits<float>::quiet_NaN(), "00:00"},
                 {inf, top},
                 {max, top},
                 {3e18f, top},
                 {-inf, bottom},
                 {-max, bottom},
                 {-3e18f, bottom},
                 {-1, "-01:-01"}};
    for (const Case& c : cases) EXPECT_EQ(c.text, KvUtilities::ToTimerString(c.value)) << c.value;
}

TEST(KvUtilitiesText, ShorthandDividesByThousandsThenRoundsHalfToEven) {
    // Ties go to the even digit: 1.125 becomes 1.12 and 1.375 becomes 1.38. The suffix is chosen
    // before rounding, so 999999 gives 999.999 and prints as 1000K, not 1M. Negative numbers are
    // not shortened, and past the last suffix the number itself grows, as in 1000D.
    struct Case {
        double number;
        const char* text;
    } cases[] = {
        {0, "0"},          {999, "999"},     {1000, "1K"},    {1050, "1.05K"},   {1234, "1.23K"},
        {1500, "1.5K"},    {1125, "1.12K"},  {1375, "1.38K"}, {999999, "1000K"}, {1000000, "1M"},
        {2500000, "2.5M"}, {-5000, "-5000"}, {1e9, "1B"},     {1e12, "1T"},      {2e33, "2D"},
        {1e36, "1000D"},   {0.125, "0.12"},  {0.5, "0.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, KvUtilities::ConvertNumberToShorthand(c.number)) << c.number;
}

TEST(KvUtilitiesText, ShorthandTreatsIntFloatAndDoubleAlike) {
    EXPECT_EQ("1.5K", KvUtilities::ConvertNumberToShorthand(1500));
    EXPECT_EQ("1.5K", KvUtilities::ConvertNumberToShorthand(1500.0f));
    EXPECT_EQ("1.5K", KvUtilities::ConvertNumberToShorthand(1500.0));
    // The largest 32-bit int: 2.147483647 rounds up to 2.15.
    EXPECT_EQ("2.15B", KvUtilities::ConvertNumberToShorthand(2147483647));
}

TEST(KvUtilitiesText, ShorthandRefusesOtherNumberTypes) {
    try {
        // The value would fit an int; it is the type that is refused, at run time and by an
        // exception, not by the compiler.
        KvUtilities::ConvertNumberToShorthand(1500L);
        FAIL() << "long was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ("Unsupported number type.", e.what());
    }
    EXPECT_THROW(KvUtilities::ConvertNumberToShorthand(short{3}), std::invalid_argument);
}

TEST(KvUtilitiesText, NameChecksUseAsciiLettersOnly) {
    // The bytes c3 a9 are one accented letter in UTF-8. Neither is an ASCII letter, so the name
    // fails the letters-only check and the extraction drops both. A tab counts as a space, and an
    // empty string fails even the letters-only check.
    struct Case {
        const char* str;
        bool spaces, letters, onlyLetters, startsWithLetter;
        const char* extracted;
    } cases[] = {
        {"", false, false, false, false, ""},
        {"Tom", false, true, true, true, "Tom"},
        {"Tom Cat", true, true, false, true, "TomCat"},
        {"tab\there", true, true, false, true, "tabhere"},
        {"1cat", false, true, false, false, "cat"},
        {"42", false, false, false, false, ""},
        {"caf\xc3\xa9", false, true, false, true, "caf"},
        {"_x_", false, true, false, false, "x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.spaces, KvUtilities::ContainSpaces(c.str)) << c.str;
        EXPECT_EQ(c.letters, KvUtilities::ContainLetters(c.str)) << c.str;
        EXPECT_EQ(c.onlyLetters, KvUtilities::ContainOnlyLetters(c.str)) << c.str;
        EXPECT_EQ(c.startsWithLetter, KvUtilities::StartsWithLetter(c.str)) << c.str;
        EXPECT_EQ(c.extracted, KvUtilities::ExtractLetters(c.str)) << c.str;
    }
    std::string name = "x";
    // Accepts a pointer as well as a string, and a null pointer counts as empty.
    EXPECT_TRUE(KvUtilities::IsNullOrEmpty(nullptr));
    EXPECT_TRUE(KvUtilities::IsNullOrEmpty(std::string()));
    EXPECT_FALSE(KvUtilities::IsNullOrEmpty(&name));
}

TEST(KvUtilitiesNumbers, PointsFilterAndEcpm) {
    EXPECT_TRUE(KvUtilities::PointsFilter(10.0f, 10));
    EXPECT_FALSE(KvUtilities::PointsFilter(10.5f, 10));
    // eCPM is revenue per thousand impressions: 0.0025 * 1000 = 2.5.
    EXPECT_DOUBLE_EQ(2.5, KvUtilities::ConvertAdRevenueToECPM(0.0025));
}

TEST(KvUtilitiesGeometry, WrapAngleKeepsTheSignOfTheRemainder) {
    // The remainder of a division by 360 keeps the sign of the angle, and only results above 180
    // then lose 360. So 190 becomes -170, while -190 stays as it is and -540 becomes -180. Exactly
    // 180 is kept, so 540 gives 180 and not -180.
    struct Case {
        float angle, wrapped;
    } cases[] = {{0, 0},       {180, 180}, {181, -179}, {-181, -181}, {190, -170},
                 {-190, -190}, {540, 180}, {360, 0},    {370, 10},    {-540, -180}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.wrapped, KvUtilities::WrapAngle(c.angle)) << c.angle;
    // Each axis is wrapped on its own.
    ExpectVec({10, -170, 180}, KvUtilities::WrapEulerAngles({370, 190, 540}));
}

TEST(KvUtilitiesGeometry, BezierRunsFromFirstToFourthPositionAndClampsT) {
    // The fifth point lies far off the curve, so any use of it would show in the results below;
    // the curve ends at p[3].
    const std::array<Vector3, 5> p{Vector3{0, 0, 0}, Vector3{1, 2, 0}, Vector3{3, 2, 0}, Vector3{4, 0, 1},
                                   Vector3{99, 99, 99}};
    ExpectVec(p[0], KvUtilities::CalculateBezierPoint(p, 0));
    ExpectVec(p[3], KvUtilities::CalculateBezierPoint(p, 1));
    // t outside 0 to 1 is clamped, so the curve is not extended past its ends.
    ExpectVec(p[0], KvUtilities::CalculateBezierPoint(p, -1));
    ExpectVec(p[3], KvUtilities::CalculateBezierPoint(p, 2));
    // Quartic Bernstein weights at t = 0.5 are 1, 4, 6, 4, 1 over 16.
    const Vector3 c1 = p[0] + (p[1] - p[0]) * (2.0f / 3.0f);
    const Vector3 c2 = (p[1] + p[2]) * 0.5f;
    const Vector3 c3 = p[2] - (p[3] - p[2]) * (2.0f / 3.0f);
    const Vector3 mid = (p[0] + c1 * 4 + c2 * 6 + c3 * 4 + p[3]) / 16.0f;
    ExpectVec(mid, KvUtilities::CalculateBezierPoint(p, 0.5f));
    // The curve needs a fourth position, so three points throw instead of reading past the end.
    const std::array<Vector3, 3> few{};
    EXPECT_THROW(KvUtilities::CalculateBezierPoint(few, 0.5f), std::out_of_range);
}

TEST(KvUtilitiesRandom, UniqueRandomIntDrawsEachValueOnceThenStartsOver) {
    engine::test::Sandbox sandbox;
    std::vector<int> list;
    std::set<int> drawn;
    // The list remembers what was drawn and belongs to the caller, who must pass the same one each
    // time. The upper bound is exclusive: 0 and 3 give 0, 1 and 2.
    for (int i = 0; i < 3; ++i) drawn.insert(KvUtilities::UniqueRandomInt(list, 0, 3));
    EXPECT_EQ((std::set<int>{0, 1, 2}), drawn);
    EXPECT_EQ(3u, list.size());
    // All three values are used up, so the list is emptied and the new draw becomes its only
    // entry. That draw may repeat any earlier value.
    const int fourth = KvUtilities::UniqueRandomInt(list, 0, 3);
    ASSERT_EQ(1u, list.size());
    EXPECT_EQ(fourth, list[0]);
    // An empty range cannot loop forever.
    std::vector<int> empty{5};
    // With equal bounds there is nothing to draw, and the lower bound comes back.
    EXPECT_EQ(4, KvUtilities::UniqueRandomInt(empty, 4, 4));
}

TEST(KvUtilitiesWaits, EachDurationIsCachedOnce) {
    const engine::WaitSeconds& a = KvUtilities::GetWaitForSeconds(0.5f);
    // Addresses are compared, not durations: equal durations must return the same object,
    // different ones separate objects. Game time and real time give different types.
    EXPECT_EQ(&a, &KvUtilities::GetWaitForSeconds(0.5f));
    EXPECT_NE(&a, &KvUtilities::GetWaitForSeconds(0.25f));
    EXPECT_FLOAT_EQ(0.5f, a.seconds);
    const engine::WaitSecondsRealtime& r = KvUtilities::GetWaitForSecondsRealtime(0.5f);
    EXPECT_EQ(&r, &KvUtilities::GetWaitForSecondsRealtime(0.5f));
    EXPECT_FLOAT_EQ(0.5f, r.seconds);
}

namespace {
class Waiter : public engine::Behaviour {
public:
    // Counts the finished waits: 1 after the one in game time, 2 after the one in real time.
    int stage = 0;
    engine::Routine Run() {
        co_await KvUtilities::GetWaitForSeconds(0.5f);
        stage = 1;
        co_await KvUtilities::GetWaitForSecondsRealtime(0.5f);
        stage = 2;
    }
};
}  // namespace

TEST(KvUtilitiesWaits, ARoutineWaitsOnTheCachedObjectsInGameThenRealTime) {
    engine::test::Sandbox sandbox;
    auto* waiter = sandbox.CreateWith<Waiter>("Waiter");
    waiter->StartRoutine(waiter->Run());
    // 0.4 s is short of the 0.5 s wait; the next 0.2 s carries it past the end and starts the
    // second wait.
    sandbox.StepSeconds(0.4f);
    EXPECT_EQ(0, waiter->stage);
    sandbox.StepSeconds(0.2f);
    EXPECT_EQ(1, waiter->stage);
    // Real time runs on while game time stands still.
    engine::Time::SetTimeScale(0.0f);
    // The time scale may drop to 0 only after stage 1, because the first wait counts in game time
    // and would never finish.
    sandbox.StepSeconds(0.6f);
    EXPECT_EQ(2, waiter->stage);
}

class KvUtilitiesScene : public ::testing::Test {
protected:
    engine::test::Sandbox sandbox;
};

TEST_F(KvUtilitiesScene, TagFilterKeepsEachMatchingObjectOnceInOrder) {
    auto* a = sandbox.Create("A");
    auto* b = sandbox.Create("B");
    auto* c = sandbox.Create("C");
    a->SetTag("Enemy");
    c->SetTag("Enemy");
    // The result follows the order of the input, not of creation, so c comes before a. The
    // repeated c and a, the untagged b and the null entry are dropped.
    const auto out = KvUtilities::TagFilter({c, a, b, c, nullptr, a}, "Enemy");
    EXPECT_EQ((std::vector<engine::SceneObject*>{c, a}), out);
}

TEST_F(KvUtilitiesScene, SortByDistanceSortsInPlaceAndReturnsACopy) {
    auto* ref = sandbox.Create("Ref");
    ref->transform()->SetPosition({10, 0, 0});
    auto* near = sandbox.Create("Near");
    near->transform()->SetPosition({9, 0, 0});
    auto* mid = sandbox.Create("Mid");
    mid->transform()->SetPosition({10, 3, 0});
    auto* far = sandbox.Create("Far");
    far->transform()->SetPosition({-10, 0, 0});
    // Distances from (10, 0, 0) are 1 for near, 3 for mid and 20 for far; the null entry goes last
    // and is not removed.
    std::vector<engine::SceneObject*> objects{far, nullptr, near, mid};
    auto sorted = KvUtilities::SortByDistance(objects, *ref->transform());
    const std::vector<engine::SceneObject*> expected{near, mid, far, nullptr};
    EXPECT_EQ(expected, objects);
    EXPECT_EQ(expected, sorted);
    // Changing the returned vector must not reach the one that was sorted in place.
    sorted[0] = far;
    EXPECT_EQ(near, objects[0]);
}

TEST_F(KvUtilitiesScene, SortOfAFixedArrayWritesBack) {
    std::array<int, 4> values{3, 1, 4, 2};
    // The comparison returns a signed difference, negative when a comes first, and not the bool
    // that std::sort expects. The span refers to the array's own elements, so the sorted order
    // ends up there.
    KvUtilities::Sort(std::span<int>(values), [](int a, int b) { return a - b; });
    EXPECT_EQ((std::array<int, 4>{1, 2, 3, 4}), values);
}

TEST_F(KvUtilitiesScene, TryGetComponentLooksAtSelfThenActiveChildrenThenParents) {
    // The tree is Root, then Mid, then Hidden and Leaf side by side. Markers are added one at a
    // time from here on, and each lookup shows which of those present wins.
    auto* root = sandbox.Create("Root");
    auto* mid = sandbox.Create("Mid", root->transform());
    auto* hiddenChild = sandbox.Create("Hidden", mid->transform());
    auto* leaf = sandbox.Create("Leaf", mid->transform());
    auto* onHidden = hiddenChild->AddComponent<Marker>();
    hiddenChild->SetActive(false);

    // The only Marker so far sits on the inactive child, which a search starting at its parent
    // skips.
    EXPECT_EQ(nullptr, KvUtilities::TryGetComponent<Marker>(mid->transform()));
    auto* onLeaf = leaf->AddComponent<Marker>();
    EXPECT_EQ(onLeaf, KvUtilities::TryGetComponent<Marker>(mid->transform()));
    auto* onRoot = root->AddComponent<Marker>();
    // Leaf below has a Marker too, but the object's own component is preferred.
    EXPECT_EQ(onRoot, KvUtilities::TryGetComponent<Marker>(root->transform()));
    auto* onMid = mid->AddComponent<Marker>();
    EXPECT_EQ(onMid, KvUtilities::TryGetComponent<Marker>(mid->transform()));
    EXPECT_EQ(onRoot, KvUtilities::TryGetComponent<Marker>(hiddenChild->transform()->parent()->parent()));
    // Its own component counts even on an inactive object.
    EXPECT_EQ(onHidden, KvUtilities::TryGetComponent<Marker>(hiddenChild->transform()));

    Marker* out = nullptr;
    EXPECT_TRUE(KvUtilities::TryGetComponent(leaf->transform(), out));
    EXPECT_EQ(onLeaf, out);
    engine::Ref<Marker> ref;
    // A null transform is allowed and reports failure. The cast gives the bare nullptr the type
    // the call needs, and the ref stays empty.
    EXPECT_FALSE(KvUtilities::TryGetComponent(static_cast<const engine::Transform*>(nullptr), ref));
    EXPECT_FALSE(ref);
}

TEST_F(KvUtilitiesScene, EffectAtPointIsMadeOnceThenMovedAndReplayed) {
    // The slot is kept by the caller and remembers the effect between calls; an empty one makes
    // the helper create an instance.
    engine::Ref<engine::ParticleSystem> slot;
    // Without a template nothing is created and the slot stays empty.
    KvUtilities::PlayEffectAt(nullptr, slot, {1, 2, 3});
    EXPECT_FALSE(slot);

    engine::Template fx;
    fx.SetDocument(engine::DataDocument::Parse(
        R"({"name": "Fx", "transform": {"rotation": [0, 90, 0]}, "components": [{"type": "ParticleSystem"}]})",
        "fx"));
    KvUtilities::PlayEffectAt(&fx, slot, {1, 2, 3});
    ASSERT_TRUE(slot);
    engine::ParticleSystem* first = slot.get();
    EXPECT_TRUE(first->isPlaying());
    ExpectVec({1, 2, 3}, first->transform()->position());
    // The template is turned by 90 degrees, but the effect is placed without rotation. Two equal
    // rotations have a dot product of 1, whereas the template's own would give about 0.71.
    EXPECT_NEAR(1.0f, engine::Quaternion::Dot(engine::Quaternion::identity(), first->transform()->rotation()),
                1e-5f);

    // Stopped first, so that playing again proves the second call restarted the same instance
    // rather than finding it still running.
    first->Stop();
    KvUtilities::PlayEffectAt(&fx, slot, {4, 5, 6});
    EXPECT_EQ(first, slot.get());
    EXPECT_TRUE(first->isPlaying());
    ExpectVec({4, 5, 6}, first->transform()->position());
}

// A template without a particle system leaves nothing behind, however often it is played.
TEST_F(KvUtilitiesScene, EffectTemplateWithoutParticlesLeavesNoObject) {
    engine::Template fx;
    fx.SetDocument(
        engine::DataDocument::Parse(R"({"name": "NotAnEffect", "children": [{"name": "Child"}]})", "fx"));
    auto* container = sandbox.Create("Container");
    sandbox.Step();
    // Counted after a frame, so the objects made for the test itself are already included.
    const size_t before = sandbox.engine().objectCount();
    engine::Ref<engine::ParticleSystem> slot;
    // The slot stays empty, so every call tries to create the effect anew. One object left behind
    // per call would add six to the count.
    for (int i = 0; i < 3; ++i) {
        KvUtilities::PlayEffectAt(&fx, slot, {1, 2, 3});
        KvUtilities::PlayEffect(&fx, slot, container->transform());
    }
    // Gives any deferred destruction a frame to finish before the objects are counted.
    sandbox.Step();
    EXPECT_FALSE(slot);
    EXPECT_EQ(before, sandbox.engine().objectCount());
    EXPECT_EQ(0, container->transform()->childCount());
}

TEST_F(KvUtilitiesScene, EffectInContainerIsMadeOnceAndReactivated) {
    engine::Template fx;
    fx.SetDocument(engine::DataDocument::Parse(
        R"({"name": "Fx", "transform": {"position": [0, 1, 0]}, "components": [{"type": "ParticleSystem"}]})",
        "fx"));
    auto* container = sandbox.Create("Container");
    container->transform()->SetPosition({5, 0, 0});
    engine::Ref<engine::ParticleSystem> slot;
    KvUtilities::PlayEffect(nullptr, slot, container->transform());
    EXPECT_FALSE(slot);

    KvUtilities::PlayEffect(&fx, slot, container->transform());
    ASSERT_TRUE(slot);
    EXPECT_EQ(container->transform(), slot->transform()->parent());
    // The template's position is kept as local to the container: (5, 0, 0) plus (0, 1, 0).
    ExpectVec({5, 1, 0}, slot->transform()->position());
    EXPECT_TRUE(slot->isPlaying());

    engine::ParticleSystem* first = slot.get();
    // An inactive effect still fills the slot, so it is switched on again and played, not
    // replaced.
    first->gameObject()->SetActive(false);
    KvUtilities::PlayEffect(&fx, slot, container->transform());
    EXPECT_EQ(first, slot.get());
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_TRUE(first->isPlaying());

    // A destroyed effect is made again.
    engine::DestroyImmediate(first->gameObject());
    // The slot no longer refers to a live object, which the helper treats like a slot never
    // filled.
    KvUtilities::PlayEffect(&fx, slot, container->transform());
    ASSERT_TRUE(slot);
    EXPECT_NE(nullptr, slot.get());
}

TEST_F(KvUtilitiesScene, MaterialHelpersUseTheShaderIds) {
    using Ids = KvConstants::MaterialConstants::ShaderIds;
    EXPECT_EQ("_BaseMap", engine::Shader::NameOf(Ids::BaseMap));
    EXPECT_EQ("_EmissionEnabled", engine::Shader::NameOf(Ids::EmissionEnabled));

    engine::MaterialPropertyBlock block;
    // A block in which nothing has been set reads as emission off.
    EXPECT_FALSE(KvUtilities::IsEmissionEnabled(block));
    KvUtilities::EnableEmission(block);
    EXPECT_TRUE(KvUtilities::IsEmissionEnabled(block));
    KvUtilities::DisableEmission(block);
    EXPECT_FALSE(KvUtilities::IsEmissionEnabled(block));
    KvUtilities::SetBaseTexture(block, "tex/base");
    KvUtilities::SetEmissionTexture(block, "tex/glow");
    KvUtilities::SetBaseColor(block, engine::Color{1, 0, 0, 1});
    KvUtilities::SetEmissionColor(block, engine::Color{0.2f, 0.7f, 0.1f, 1});
    EXPECT_EQ("tex/base", block.GetTexture(Ids::BaseMap));
    EXPECT_EQ("tex/glow", block.GetTexture(Ids::EmissionMap));
    EXPECT_FLOAT_EQ(0.7f, block.GetColor(Ids::EmissionColor).g);

    engine::Material mat;
    // Blue here against red in the block, and another texture name below, so the checks show which
    // source each getter reads.
    mat.color = engine::Color{0, 0, 1, 1};
    mat.texture = "tex/main";
    mat.properties.CopyFrom(block);
    // The base colour comes from the material's own field: blue is 1 there and 0 in the copied
    // properties. The base texture does the opposite and takes the property over the field
    // tex/main.
    EXPECT_FLOAT_EQ(1.0f, KvUtilities::GetBaseColor(mat).b);
    EXPECT_EQ("tex/base", KvUtilities::GetBaseTexture(mat));
    EXPECT_EQ("tex/glow", KvUtilities::GetEmissionTexture(mat));
    // The largest of the colour channels 0.2, 0.7 and 0.1; alpha, which is 1, does not count.
    EXPECT_FLOAT_EQ(0.7f, KvUtilities::GetEmissionIntensity(mat));
    EXPECT_FALSE(KvUtilities::IsEmissionEnabled(mat));
    // For a material, emission is switched by this value in its properties; the copied block had
    // it off.
    mat.properties.SetFloat(KvConstants::MaterialConstants::Keywords::Emission, 1.0f);
    EXPECT_TRUE(KvUtilities::IsEmissionEnabled(mat));
}

TEST_F(KvUtilitiesScene, ToastGoesToThePlatformWithItsLength) {
    KvUtilities::ShowToast("Ad not loaded", KvUtilities::ToastLength::LENGTH_SHORT);
    KvUtilities::ShowToast("Long one", KvUtilities::ToastLength::LENGTH_LONG);
    const auto& toasts = engine::Platform::Toasts();
    // An assertion, since the lines below index the list and must not run if a toast is absent.
    ASSERT_EQ(2u, toasts.size());
    EXPECT_EQ("Ad not loaded", toasts[0].text);
    EXPECT_EQ(engine::ToastDuration::Short, toasts[0].duration);
    EXPECT_EQ(engine::ToastDuration::Long, toasts[1].duration);
}

class KvUtilitiesNav : public ::testing::Test {
protected:
    void SetUp() override {
        auto* slab = sandbox.CreateWith<UtilNavSlab>("Floor");
        // With a half height of 0.1, a centre at -0.1 puts the walkable top at y = 0.
        slab->transform()->SetPosition({0, -0.1f, 0});
        // Must follow the move, because the box is gathered from the slab's position at this
        // moment.
        sandbox.engine().Module<engine::NavModule>().Rebuild();
    }
    engine::test::Sandbox sandbox;
};

TEST_F(KvUtilitiesNav, RandomPointsLieOnTheMeshWithinReach) {
    auto* center = sandbox.Create("Center");
    center->transform()->SetPosition({1, 0, 1});
    // The points are random, so a single draw would prove little. Both areas lie inside the floor:
    // x and z run from -1 to 3 for the cube and from -2 to 4 for the sphere, and the floor reaches
    // from -5 to 5.
    for (int i = 0; i < 20; ++i) {
        const Vector3 cube = KvUtilities::GetRandomNavMeshPositionCube(*center->transform(), {2, 0.5f, 2});
        EXPECT_NEAR(0.0f, cube.y, 0.3f);
        EXPECT_LE(std::fabs(cube.x - 1), 2.0f + 1e-3f);
        EXPECT_LE(std::fabs(cube.z - 1), 2.0f + 1e-3f);
        const Vector3 sphere = KvUtilities::GetRandomNavMeshPositionSphere(*center->transform(), 3);
        EXPECT_NEAR(0.0f, sphere.y, 0.3f);
        // The extra 0.3 leaves room for the shift that comes from placing the point on the mesh.
        EXPECT_LE(Vector3::Distance({1, 0, 1}, sphere), 3.0f + 0.3f);
    }
}

TEST_F(KvUtilitiesNav, RandomPointFallsBackToThePositionOffTheMesh) {
    auto* far = sandbox.Create("Far");
    // Far beyond the floor in every direction, so no mesh lies within reach and the object's own
    // position is returned.
    far->transform()->SetPosition({100, 50, 100});
    ExpectVec({100, 50, 100}, KvUtilities::GetRandomNavMeshPositionCube(*far->transform(), {1, 1, 1}));
    ExpectVec({100, 50, 100}, KvUtilities::GetRandomNavMeshPositionSphere(*far->transform(), 1));
}

TEST_F(KvUtilitiesNav, AgentSpeedAndTurnIsItsHeadingInItsOwnFrame) {
    auto* obj = sandbox.Create("Agent");
    obj->transform()->SetPosition({-3, 0, 0});
    obj->transform()->SetEulerAngles({0, 90, 0});
    auto* agent = obj->AddComponent<engine::NavMeshAgent>();
    // Without velocity there is no heading, so both values are 0 rather than the result of
    // normalising a zero vector.
    auto standing = KvUtilities::GetSpeedAndTurnOfAgent(*obj->transform(), *agent);
    EXPECT_FLOAT_EQ(0.0f, standing.first);
    EXPECT_FLOAT_EQ(0.0f, standing.second);

    // Facing +x and walking to +x: straight ahead, whatever the speed.
    agent->updateRotation = false;
    // Any speed but 1 will do: the expected forward value is 1, which the raw velocity could not
    // give.
    agent->speed = 1.3f;
    ASSERT_TRUE(agent->SetDestination({3, 0, 0}));
    sandbox.Step(30);
    // The agent must really be moving, or the result would be the pair of zeros checked above.
    ASSERT_GT(agent->velocity().magnitude(), 0.1f);
    auto ahead = KvUtilities::GetSpeedAndTurnOfAgent(*obj->transform(), *agent);
    // A turn of 90 degrees points the forward axis along +x, the walking direction, which gives 1
    // forward and 0 to the side.
    EXPECT_NEAR(1.0f, ahead.first, 1e-3f);
    EXPECT_NEAR(0.0f, ahead.second, 1e-3f);
}
