// Scenes, templates and data assets as the scene manager builds them. A document whose root has
// no "objects" is built as one object (the shape of a template or a data asset's holder).
// Only ContentError is an expected answer: anything else escapes and is a finding.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/data/DataNode.h"
#include "engine/scene/SceneManagerImpl.h"

namespace {

engine::Engine& TheEngine() {
    static engine::Engine* e = [] {
        engine::EngineConfig config;
        config.assetsDir = std::string(HC_SOURCE_DIR) + "/assets";
        config.inMemoryPrefs = true;
        config.headless = true;
        config.offline = true;
        config.manualClock = true;
        return new engine::Engine(config);
    }();
    return *e;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Engine& engine = TheEngine();
    std::string text(reinterpret_cast<const char*>(data), size);
    try {
        bool isScene = false;
        try {
            engine::DataDocument doc = engine::DataDocument::Parse(text, "fuzz.json");
            isScene = doc.root().IsObject() && doc.root().Has("objects");
        } catch (const engine::ContentError&) {
            return 0;
        }
        engine.scenes().LoadFromText(isScene ? text : "{\"objects\": [" + text + "]}", "fuzz.json");
        engine.Frame(1.0f / 60.0f);
        engine.Frame(1.0f / 60.0f);
    } catch (const engine::ContentError&) {
    }
    return 0;
}
