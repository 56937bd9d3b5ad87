// project.json: scenes, layers, tags, execution order and the time settings.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/data/DataNode.h"
#include "engine/scene/Project.h"
#include "engine/time/Time.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Write(fuzz::Scratch() / "project.json", data, size);
    engine::Project project;
    try {
        project.Load(fuzz::Scratch().string());
        engine::TimeState time;
        project.ApplyTo(time);
        // What a loaded project promises the frame loop: a step it can take a bounded number of times.
        if (!(time.fixedDeltaTime >= engine::Time::kMinFixedDeltaTime) ||
            !(time.maximumDeltaTime / time.fixedDeltaTime <= engine::Time::kMaxStepsPerFrame)) {
            __builtin_trap();
        }
        for (const auto& s : project.scenes()) project.FindScene(s.name);
        for (int i = -1; i <= 32; ++i) project.LayerIndex(project.LayerName(i));
    } catch (const engine::ContentError&) {
    }
    return 0;
}
