#pragma once

#include "engine/core/EngineModule.h"
#include "engine/platform/PlatformState.h"

namespace engine {

// Holds the platform bridge's state for one engine and runs the main-thread queue each frame.
class PlatformModule : public EngineModule {
public:
    PlatformModule();
    ~PlatformModule() override;

    // Takes the application identifier from the project file.
    void OnAttach(Engine& engine) override;
    void OnMainThreadPhase() override;

    PlatformState& state() { return state_; }

private:
    PlatformState state_;
};

}  // namespace engine
