/*
 * Keeps one navigation mesh for the active scenes and moves the registered agents over it.
 * Attaching reads the project's settings, and each scene activation gathers geometry from the
 * scene objects and builds a new mesh from it. A build replaces the old mesh before it notifies
 * the agents, and the navigation phase then steps those that are active. Changed settings have no
 * effect on the current mesh until the next build.
 */
#include "engine/nav/NavModule.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/data/DataNode.h"
#include "engine/log/Log.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavGeometrySource.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshData.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/Project.h"

namespace engine {

HC_ENGINE_MODULE(NavModule, 60)

NavModule::NavModule() = default;
NavModule::~NavModule() = default;

// HasCurrent is asked first, so this can be called when no engine exists.
NavModule* NavModule::Find() {
    if (!Engine::HasCurrent()) return nullptr;
    Engine& engine = Engine::Current();
    return engine.HasModule<NavModule>() ? &engine.Module<NavModule>() : nullptr;
}

void NavModule::OnAttach(Engine& engine) {
    engine_ = &engine;
    ReadProjectSettings(engine);
}

// The "navigation" section of the project file: agent size and reach, and the voxel size.
void NavModule::ReadProjectSettings(Engine& engine) {
    DataNode section = engine.project().Section("navigation");
    if (!section.valid()) return;
    // Starts from the current values, so keys left out of the section keep them.
    NavMeshBuildSettings s = settings_;
    struct Key {
        const char* name;
        float* value;
    };
    // The pointers lead into the local copy, so settings_ stays unchanged while the section is
    // being read.
    const Key keys[] = {{"agentRadius", &s.agentRadius},    {"agentHeight", &s.agentHeight},
                        {"maxClimb", &s.maxClimb},          {"maxSlope", &s.maxSlope},
                        {"cellSize", &s.cellSize},          {"cellHeight", &s.cellHeight},
                        {"minRegionArea", &s.minRegionArea}};
    section.ForEachMember([&](const std::string& name, const DataNode& value) {
        for (const Key& k : keys) {
            if (name != k.name) continue;
            if (value.IsNumber()) {
                *k.value = static_cast<float>(value.AsDouble());
            } else {
                // The field keeps its previous value and reading goes on with the next member.
                Log::Error(value.path() + ": a number is expected");
            }
            return;
        }
        Log::Error(value.path() + ": unknown navigation setting");
    });
    // All or nothing: one value out of range, such as a maxSlope of 90, discards the valid ones
    // read with it.
    SetBuildSettings(s);
}

bool NavModule::SetBuildSettings(const NavMeshBuildSettings& settings) {
    if (std::string bad = settings.Validate(); !bad.empty()) {
        Log::Error("navigation settings refused: " + bad);
        return false;
    }
    settings_ = settings;
    return true;
}

void NavModule::OnSceneActivated(Scene& /*scene*/) {
    Rebuild();
}

namespace {

// Scenes switch in before their objects are activated: go by the active flags along the hierarchy.
bool ActiveOnceActivated(const SceneObject& object) {
    // One inactive ancestor is enough to leave the object out.
    for (const Transform* t = object.transform(); t; t = t->parent()) {
        if (!t->gameObject()->activeSelf()) return false;
    }
    return true;
}

}  // namespace

void NavModule::Rebuild() {
    NavGeometry geometry;
    if (engine_) {
        for (const auto& [id, object] : engine_->objects()) {
            if (!object->alive() || !ActiveOnceActivated(*object)) continue;
            for (NavGeometrySource* source : object->GetComponents<NavGeometrySource>()) {
                // A source need not be a Component. One that is not has no enabled flag to check
                // and is asked directly.
                auto* component = dynamic_cast<Component*>(source);
                if (component && !component->enabled()) continue;
                if (source->contributesToNavMesh()) source->CollectNavGeometry(geometry);
            }
        }
    }
    Build(geometry);
}

void NavModule::Build(const NavGeometry& geometry) {
    std::string error;
    // The assignment destroys the previous mesh, so pointers obtained earlier from mesh() dangle
    // from here on.
    mesh_ = NavMeshData::Build(geometry, settings_, &error);
    if (!mesh_) {
        Log::Error(error);
        mesh_ = NavMeshData::Build(NavGeometry{}, settings_);
    }
    // Iterates over a copy, since a callback may register or unregister agents and so change
    // agents_.
    std::vector<Ref<NavMeshAgent>> agents = agents_;
    for (const Ref<NavMeshAgent>& agent : agents) {
        if (NavMeshAgent* a = agent.get()) Engine::Guard(a, "OnMeshRebuilt", [a] { a->OnMeshRebuilt(); });
    }
}

void NavModule::Register(NavMeshAgent* agent) {
    for (const Ref<NavMeshAgent>& a : agents_) {
        // A repeated registration is ignored; otherwise the agent would be stepped twice in a
        // phase.
        if (a == agent) return;
    }
    agents_.emplace_back(agent);
}

void NavModule::Unregister(NavMeshAgent* agent) {
    // Entries whose agent no longer exists are dropped on the same pass.
    std::erase_if(agents_, [agent](const Ref<NavMeshAgent>& a) { return a == agent || !a; });
}

void NavModule::OnNavigationPhase(float dt) {
    // A copy: agents may enable, disable or destroy others from their callbacks.
    std::vector<Ref<NavMeshAgent>> agents = agents_;
    for (const Ref<NavMeshAgent>& agent : agents) {
        NavMeshAgent* a = agent.get();
        // The copy can still hold agents that an earlier callback destroyed or disabled, so each
        // is checked just before its step.
        if (!a || !a->isActiveAndEnabled()) continue;
        Engine::Guard(a, "OnNavigationPhase", [a, dt] { a->Step(dt); });
    }
    std::erase_if(agents_, [](const Ref<NavMeshAgent>& a) { return !a; });
}

}  // namespace engine
