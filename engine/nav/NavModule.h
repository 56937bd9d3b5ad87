#pragma once

#include <memory>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/object/Ref.h"

namespace engine {

class NavGeometry;
class NavMeshAgent;
class NavMeshData;

// Owns the navigation mesh of the loaded scenes and walks the agents in the navigation phase.
class NavModule : public EngineModule {
public:
    NavModule();
    ~NavModule() override;

    // The current engine's module, or null without one.
    static NavModule* Find();

    void OnAttach(Engine& engine) override;
    void OnSceneActivated(Scene& scene) override;
    void OnNavigationPhase(float dt) override;

    // Rebuilds from every enabled navigation geometry source on an object active in its hierarchy (or
    // about to be, while a scene switches in).
    void Rebuild();
    // Builds from the given geometry instead of the scenes'. A refused build leaves an empty mesh.
    void Build(const NavGeometry& geometry);
    // Agent and voxel settings for the next build; refused (logged, kept) when invalid.
    bool SetBuildSettings(const NavMeshBuildSettings& settings);
    const NavMeshBuildSettings& buildSettings() const { return settings_; }
    // Null until the first build.
    const NavMeshData* mesh() const { return mesh_.get(); }

    void Register(NavMeshAgent* agent);
    void Unregister(NavMeshAgent* agent);

private:
    void ReadProjectSettings(Engine& engine);

    Engine* engine_ = nullptr;
    NavMeshBuildSettings settings_;
    std::unique_ptr<NavMeshData> mesh_;
    std::vector<Ref<NavMeshAgent>> agents_;
};

}  // namespace engine
