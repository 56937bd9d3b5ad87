#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/data/DataNode.h"
#include "engine/reflect/LoadContext.h"

namespace engine {

class Engine;
class Scene;
class SceneObject;
class Transform;
class Component;

// Builds scene objects from data without running any hook, so a failed build can be thrown away
// whole. References resolve once every object of the file exists.
class SceneBuilder : public LoadContext {
public:
    // The deepest nesting of objects (children of children...) a scene or template may have; a
    // deeper one is refused with a ContentError naming the file and the object path.
    static constexpr int kMaxDepth = 256;

    SceneBuilder(Engine& engine, Scene* scene, std::string file);
    ~SceneBuilder() override;

    // Builds `node` (and its children) under `parent`. Throws ContentError.
    // A template's references are relative to its root.
    SceneObject* Build(const DataNode& node, Transform* parent, bool asTemplate = false);
    // Resolves references. Throws ContentError.
    void Finish();
    // Destroys everything built so far, silently.
    void Abandon();
    const std::vector<SceneObject*>& roots() const { return roots_; }

    void Defer(std::function<void()> resolve) override;
    SceneObject* FindObject(std::string_view path, const DataNode& at) override;
    Asset* LoadAsset(std::string_view path, const TypeInfo* type, const DataNode& at) override;

private:
    struct Where {
        std::string object;
        std::string component;
        std::string field;
        std::string scope;  // path of the template instance being built, for relative references
    };
    // The steps of building one object; path_ holds the path of the object being built.
    SceneObject* BuildNode(const DataNode& node, Transform* parent, const std::string& scope,
                           const std::string& nameOverride, int depth);
    void CheckObject(const DataNode& node, int depth);
    SceneObject* BuildPlain(const DataNode& node, Transform* parent, const std::string& nameOverride);
    SceneObject* BuildInstance(const DataNode& node, Transform* parent, const std::string& nameOverride, int depth);
    void ApplyProperties(SceneObject* obj, const DataNode& node);
    void ApplyComponents(SceneObject* obj, const DataNode& node, const std::string& scope);
    void ApplyFieldOverrides(SceneObject* obj, const DataNode& node, const std::string& scope);
    void AppendToPath(const std::string& name);
    // The one place a step's ContentError gets the builder's current place (file, object,
    // component, field) added, unless an inner step already said where.
    template <class Step>
    auto Guarded(Step&& step) -> decltype(step()) {
        try {
            return step();
        } catch (const ContentError& e) {
            Rethrow(e);
        }
    }
    void ApplyTransform(SceneObject* obj, const DataNode& node);
    void ApplyComponent(SceneObject* obj, const DataNode& node);
    void ApplyFields(Component* c, const DataNode& node, bool skipTypeKeys);
    [[noreturn]] void Rethrow(const ContentError& e) const;
    std::string Describe(const Where& w) const;

    Engine& engine_;
    Scene* scene_;
    std::string file_;
    std::vector<SceneObject*> built_;
    std::vector<SceneObject*> roots_;
    std::multimap<std::string, SceneObject*> byPath_;
    std::vector<std::pair<Where, std::function<void()>>> deferred_;
    std::vector<std::string> templateStack_;
    Where where_;
    std::string path_;
};

}  // namespace engine
