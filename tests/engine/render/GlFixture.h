#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/gl/CapturedFrame.h"
#include "support/Sandbox.h"

namespace engine::test {

// A sandbox drawing into a small hidden window on SDL's offscreen driver. Tests skip, naming the
// reason, only when no GL context can be made at all.
class GlFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    void SetUp() override;
    void TearDown() override;
    // Steps one frame and returns what it drew.
    const CapturedFrame& DrawFrame();
    static float Distance(Color a, Color b);

    Sandbox sandbox;

private:
    bool ignoring_ = false;
};

}  // namespace engine::test
