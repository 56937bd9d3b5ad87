/*
 * Checks the easing curves as pure functions of time and overshoot, plus the conversion between
 * eases and their names. A table of midpoint values drives both the shape test and the name test.
 * Curves whose shape depends on overshoot get separate tests that look for extremes or probe
 * chosen points.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

constexpr float kTol = 1e-4f;

struct EaseCase {
    Ease ease;
    float atHalf;
};

// Every Out value is one minus its In partner: InCubic gives 0.5 cubed, 0.125, and OutCubic 0.875.
// The InOut curves all cross at 0.5. InBack is negative here because it first pulls back below the
// start.
constexpr EaseCase kCases[] = {
    {Ease::Linear, 0.5f},      {Ease::InSine, 0.292893f},   {Ease::OutSine, 0.707107f},
    {Ease::InOutSine, 0.5f},   {Ease::InQuad, 0.25f},       {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},   {Ease::InCubic, 0.125f},     {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},  {Ease::InQuart, 0.0625f},    {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuart, 0.5f},  {Ease::InQuint, 0.03125f},   {Ease::OutQuint, 0.96875f},
    {Ease::InOutQuint, 0.5f},  {Ease::InExpo, 0.03125f},    {Ease::OutExpo, 0.96875f},
    {Ease::InOutExpo, 0.5f},   {Ease::InCirc, 0.133975f},   {Ease::OutCirc, 0.866025f},
    {Ease::InOutCirc, 0.5f},   {Ease::InBack, -0.0876975f}, {Ease::OutBack, 1.0876975f},
    {Ease::InOutBack, 0.5f},   {Ease::InBounce, 0.234375f}, {Ease::OutBounce, 0.765625f},
    {Ease::InOutBounce, 0.5f}, {Ease::InOutElastic, 0.5f},
};

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndHitsItsMidpoint) {
    for (const EaseCase& c : kCases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)));
        // The ends are compared exactly, without tolerance, so a finished tween can land right on
        // its target.
        EXPECT_EQ(EvaluateEase(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.atHalf, kTol);
    }
    // These have no midpoint in the table, so only their ends are checked.
    for (Ease e :
         {Ease::InElastic, Ease::OutElastic, Ease::Flash, Ease::InFlash, Ease::OutFlash, Ease::InOutFlash}) {
        EXPECT_EQ(EvaluateEase(e, 0.0f), 0.0f) << EaseName(e);
        EXPECT_EQ(EvaluateEase(e, 1.0f), 1.0f) << EaseName(e);
    }
}

TEST(Ease, TimeOutsideTheUnitRangeIsClamped) {
    EXPECT_EQ(EvaluateEase(Ease::OutBack, -0.5f), 0.0f);
    EXPECT_EQ(EvaluateEase(Ease::InQuad, 1.5f), 1.0f);
}

// Finds the highest or lowest value over 199 samples, from 1/200 to 199/200. The ends are left out
// because they are fixed at 0 and 1, so the result tells only what the curve does in between.
float Extreme(Ease e, float overshoot, bool max) {
    float best = max ? -1e9f : 1e9f;
    for (int i = 1; i < 200; ++i) {
        const float v = EvaluateEase(e, static_cast<float>(i) / 200.0f, overshoot);
        best = max ? std::fmax(best, v) : std::fmin(best, v);
    }
    return best;
}

TEST(Ease, OvershootShapesBackAndElastic) {
    EXPECT_GT(Extreme(Ease::OutBack, kDefaultOvershoot, true), 1.05f);
    EXPECT_LT(Extreme(Ease::InBack, kDefaultOvershoot, false), -0.05f);
    // A larger overshoot goes further past the end; none makes Back a plain cubic.
    EXPECT_GT(Extreme(Ease::OutBack, 3.0f, true), Extreme(Ease::OutBack, 1.0f, true));
    // With no overshoot this is 0.5 cubed, 0.125.
    EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.5f, 0.0f), 0.125f, kTol);
    EXPECT_GT(Extreme(Ease::OutElastic, 1.0f, true), 1.0f);
    EXPECT_LT(Extreme(Ease::InElastic, 1.0f, false), 0.0f);
    // Bounce never leaves the range.
    EXPECT_LE(Extreme(Ease::OutBounce, kDefaultOvershoot, true), 1.0f);
    EXPECT_GE(Extreme(Ease::OutBounce, kDefaultOvershoot, false), 0.0f);
}

TEST(Ease, FlashCountComesFromOvershoot) {
    // Two flashes: back at the start value two thirds of the way through.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 2.0f / 3.0f, 2.0f), 0.0f, kTol);
    // One third of the way is the top of the first of the two flashes.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 1.0f / 3.0f, 2.0f), 1.0f, kTol);
    // One flash is a single smooth rise.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.5f, 1.0f), std::sin(3.14159265f / 4.0f), kTol);
    EXPECT_LT(EvaluateEase(Ease::InFlash, 1.0f / 3.0f, 2.0f),
              EvaluateEase(Ease::OutFlash, 1.0f / 3.0f, 2.0f));
}

TEST(Ease, NamesRoundTrip) {
    for (const EaseCase& c : kCases) {
        // Unset is not in the table, so a parse that succeeded without writing its result would be
        // noticed.
        Ease parsed = Ease::Unset;
        ASSERT_TRUE(ParseEase(EaseName(c.ease), parsed));
        EXPECT_EQ(parsed, c.ease);
    }
    Ease e = Ease::Linear;
    EXPECT_FALSE(ParseEase("Wobbly", e));
    // A failed parse must leave the caller's value as it was.
    EXPECT_EQ(e, Ease::Linear);
}

}  // namespace
}  // namespace engine
