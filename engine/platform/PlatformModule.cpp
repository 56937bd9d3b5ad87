/*
 * Ties one PlatformState to the life of an engine: it is filled and installed in the constructor,
 * drained and reaped each main-thread phase, and uninstalled in the destructor.
 */
#include "engine/platform/PlatformModule.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsModule.h"
#include "engine/scene/Project.h"

namespace engine {
namespace {

// Static because a reference is returned; the defaults serve a module built with no engine
// current.
const EngineConfig& ConfigOfEngineBeingBuilt() {
    static const EngineConfig defaults;
    return Engine::HasCurrent() ? Engine::Current().config() : defaults;
}

}  // namespace

// Set up at construction, before any module attaches, so attach code may already use the bridge.
PlatformModule::PlatformModule()
    : state_(ConfigOfEngineBeingBuilt().offline, !ConfigOfEngineBeingBuilt().headless) {
    // Set before Install, so the folder is already known when Platform's calls start to reach this
    // state.
    state_.dataDirectory = PrefsModule::DataDir(ConfigOfEngineBeingBuilt());
    state_.Install();
    Log::SetEnabled(true);
}

PlatformModule::~PlatformModule() {
    state_.Uninstall();
}

void PlatformModule::OnAttach(Engine& engine) {
    state_.applicationIdentifier = engine.project().applicationIdentifier();
}

void PlatformModule::OnMainThreadPhase() {
    state_.queue.Drain();
    state_.ReapLaunchers();
}

HC_ENGINE_MODULE(PlatformModule, -1000)

}  // namespace engine
