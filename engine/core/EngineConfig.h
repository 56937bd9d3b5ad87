#pragma once

#include <cstdint>
#include <string>

namespace engine {

// How an engine instance is set up: by the executable from its options, by tests from the fixture.
struct EngineConfig {
    // Folder holding project.json, scenes, templates and data assets.
    std::string assetsDir;
    // Where the preference store and SDK logs live; empty means the platform default.
    std::string dataDir;
    bool inMemoryPrefs = false;
    bool headless = true;
    bool offline = false;
    uint32_t seed = 12345;
    // Tests and the headless runner step the clocks by exact amounts instead of reading the wall clock.
    bool manualClock = true;
};

}  // namespace engine
