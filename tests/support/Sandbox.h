#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Objects.h"
#include "engine/scene/Scene.h"

namespace engine::test {

struct SandboxOptions {
    uint32_t seed = 1234;
    // Project folder; the shipped assets by default.
    std::string assetsDir;
    bool offline = false;
    // A data folder for a stored preference file, so a second sandbox can relaunch on it; empty keeps
    // the preferences in memory.
    std::string dataDir{};
};

// A fresh engine per test: manual clock, in-memory preferences, seeded randomness, no window.
class Sandbox {
public:
    explicit Sandbox(SandboxOptions options = {});
    ~Sandbox();

    Engine& engine() { return *engine_; }

    static constexpr float kFrame = 1.0f / 60.0f;
    void Step(int frames = 1, float dt = kFrame);
    void StepSeconds(float seconds, float dt = kFrame);
    // Steps until `done` holds; false if it never did within `maxFrames`.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 6000, float dt = kFrame);

    SceneObject* Create(const std::string& name, Transform* parent = nullptr);
    template <class T>
    T* CreateWith(const std::string& name, Transform* parent = nullptr) {
        return Create(name, parent)->AddComponent<T>();
    }
    // Builds and activates a scene from JSON text at once; throws ContentError.
    Scene* LoadSceneJson(const std::string& json, const std::string& name = "Test");
    // Starts the run in a scene of the project, as the app's --scene does: any scene but the first
    // gets the run-long services first. Throws ContentError.
    Scene* StartRun(const std::string& scene);

private:
    std::unique_ptr<Engine> engine_;
};

}  // namespace engine::test
