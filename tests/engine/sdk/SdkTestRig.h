#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/MainThreadQueue.h"
#include "engine/sdk/SdkContext.h"
#include "engine/sdk/SdkSettings.h"
#include "support/ScratchDir.h"

namespace engine::sdk::test {

inline SdkSettings ShippedSettings() {
    std::string error;
    auto settings = SdkSettings::LoadFile(std::string(HC_SOURCE_DIR) + "/assets/sdk.json", &error);
    EXPECT_TRUE(settings.has_value()) << error;
    return settings.value_or(SdkSettings{});
}

// A context on the shipped settings whose callbacks go through a main-thread queue the test drains.
struct SdkTestRig {
    MainThreadQueue queue;
    SdkContext ctx;

    explicit SdkTestRig(SdkSettings settings = ShippedSettings())
        : ctx(std::move(settings), [this](SdkContext::Work w) { queue.Post(std::move(w)); }) {
        ctx.SetAssetsDir(std::string(HC_SOURCE_DIR) + "/assets");
    }

    // Frames of `dt` real seconds until `seconds` have passed, each ticked then drained like the engine.
    void Step(double seconds, float dt = 0.25f) {
        for (double t = 0; t < seconds - 1e-9; t += dt) {
            ctx.Tick(dt);
            queue.Drain();
        }
    }
    void Frame(float dt = 0.0f) {
        ctx.Tick(dt);
        queue.Drain();
    }
};

using engine::test::ReadLines;
using engine::test::ScratchDir;

}  // namespace engine::sdk::test
