#include "Sandbox.h"

#include "core/base/KvRunStatics.h"
#include "world/rareitems/RareItemsManager.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManagerImpl.h"

namespace engine::test {

namespace {
EngineConfig ConfigFor(const SandboxOptions& o) {
    EngineConfig c;
    c.assetsDir = o.assetsDir;
    c.dataDir = o.dataDir;
    c.inMemoryPrefs = o.dataDir.empty();
    c.headless = true;
    c.offline = o.offline;
    c.seed = o.seed;
    c.manualClock = true;
    return c;
}
}  // namespace

// Each sandbox is a fresh launch: the game's run statics start over and the log is on (the
// advertising wrapper of an earlier run may have switched it off) before the engine comes up.
Sandbox::Sandbox(SandboxOptions options) {
    KvRunStatics::ResetAll();
    // Rare-item offers pop up at random moments and stop game time: tests that are about them switch
    // them on.
    RareItemsManager::SetOffersAllowed(false);
    Log::SetEnabled(true);
    engine_ = std::make_unique<Engine>(ConfigFor(options));
}

Sandbox::~Sandbox() = default;

void Sandbox::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) engine_->Frame(dt);
}

void Sandbox::StepSeconds(float seconds, float dt) {
    int frames = static_cast<int>(seconds / dt + 0.5f);
    Step(frames, dt);
}

bool Sandbox::StepUntil(const std::function<bool()>& done, int maxFrames, float dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        engine_->Frame(dt);
    }
    return done();
}

SceneObject* Sandbox::Create(const std::string& name, Transform* parent) { return SceneObject::Create(name, parent); }

Scene* Sandbox::LoadSceneJson(const std::string& json, const std::string& name) {
    return engine_->scenes().LoadFromText(json, name);
}

Scene* Sandbox::StartRun(const std::string& scene) { return engine_->scenes().StartRun(scene); }

}  // namespace engine::test
