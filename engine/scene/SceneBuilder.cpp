/*
 * Turns data nodes into objects, depth first, while path_ follows the object being built and
 * where_ holds the place to name in errors. The caller runs Build for each root, then Finish once;
 * after a throw from either, Abandon is the call that clears up. Field readers get the builder as
 * their LoadContext and may postpone work through Defer, which Finish runs when the whole file's
 * objects are in byPath_. Templates recurse through the same BuildNode, with file_ and the scope
 * switched to the template.
 */
#include "engine/scene/SceneBuilder.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Project.h"
#include "engine/scene/Template.h"

namespace engine {

namespace {
// CheckObject refuses any other key, so a new object property has to be listed here as well as
// read.
const char* const kObjectKeys[] = {"name", "active", "tag", "layer", "transform", "components", "children", "template", "fields"};
}

SceneBuilder::SceneBuilder(Engine& engine, Scene* scene, std::string file)
    : engine_(engine), scene_(scene), file_(std::move(file)) {}

// The objects are held by plain pointers and outlive the builder; giving them up takes an explicit
// Abandon.
SceneBuilder::~SceneBuilder() = default;

// Empty parts are left out, giving for example "a.json: object 'Cat/Tail', field 'x'". Rethrow
// recognises a finished message by the "file: object" start made here.
std::string SceneBuilder::Describe(const Where& w) const {
    std::string s = file_;
    if (!w.object.empty()) s += ": object '" + w.object + "'";
    if (!w.component.empty()) s += ", component '" + w.component + "'";
    if (!w.field.empty()) s += ", field '" + w.field + "'";
    return s;
}

void SceneBuilder::Rethrow(const ContentError& e) const {
    std::string what = e.what();
    // Inner layers have already said where; keep the innermost, most precise account.
    if (what.rfind(file_ + ": object", 0) == 0) throw e;
    throw ContentError(Describe(where_) + ": " + what);
}

SceneObject* SceneBuilder::Build(const DataNode& node, Transform* parent, bool asTemplate) {
    std::string name;
    path_.clear();
    // A template's root name doubles as its scope, which makes references inside relative to that
    // root. Otherwise name and scope stay empty and paths count from the top of the file.
    if (asTemplate) {
        Guarded([&] { name = node.Has("name") ? node["name"].AsString() : "Template"; });
    }
    SceneObject* root = BuildNode(node, parent, name, name, 0);
    if (!parent) roots_.push_back(root);
    return root;
}

// One object: its keys checked, the object made (or a template instanced), then its own
// properties, components, field overrides and children, in that order. On return path_ is as it
// was; inside, it holds this object's path.
SceneObject* SceneBuilder::BuildNode(const DataNode& node, Transform* parent, const std::string& scope,
                                     const std::string& nameOverride, int depth) {
    // path_ is one string shared by the whole recursion; cutting it back to this length undoes
    // what was appended. "Cat" (3) grows to "Cat/Tail" for the child and is cut to 3 again.
    const size_t parentPathSize = path_.size();
    // The name is not read yet, so errors up to that point say "?" or, under a parent, "Cat/?".
    where_ = {path_.empty() ? "?" : path_ + "/?", "", "", scope};
    Guarded([&] { CheckObject(node, depth); });
    // An instance comes back with the template's own properties, components and children in place;
    // the steps below then lay this node's data over them.
    SceneObject* obj = node.Has("template") ? BuildInstance(node, parent, nameOverride, depth)
                                            : BuildPlain(node, parent, nameOverride);
    // Building the object may have moved where_ into a template. The scope set here is the one
    // this node was written in, so references in an instance's own data do not resolve inside its
    // template.
    where_ = {path_, "", "", scope};
    Guarded([&] { ApplyProperties(obj, node); });
    ApplyComponents(obj, node, scope);
    // Runs before this node's children are built, so a "Child/Path:Type" key can reach only
    // descendants that came with the template.
    ApplyFieldOverrides(obj, node, scope);
    DataNode children = node["children"];
    for (size_t i = 0; i < children.size(); ++i) BuildNode(children[i], obj->transform(), scope, "", depth + 1);
    path_.resize(parentPathSize);
    return obj;
}

void SceneBuilder::CheckObject(const DataNode& node, int depth) {
    if (depth > kMaxDepth) {
        // Names the parent in place of "parent/?", since the message speaks of its children. The
        // root has depth 0, so depth 256 still passes and 257 is refused.
        where_.object = path_;
        throw ContentError("its children nest deeper than " + std::to_string(kMaxDepth) +
                           " levels (the most a scene or template may nest)");
    }
    if (!node.IsObject()) node.Fail("expected an object");
    node.ForEachMember([](const std::string& key, const DataNode& v) {
        if (std::find(std::begin(kObjectKeys), std::end(kObjectKeys), key) == std::end(kObjectKeys)) {
            v.Fail("unknown key '" + key + "'");
        }
    });
}

void SceneBuilder::AppendToPath(const std::string& name) {
    if (!path_.empty()) path_ += '/';
    path_ += name;
}

SceneObject* SceneBuilder::BuildPlain(const DataNode& node, Transform* parent, const std::string& nameOverride) {
    std::string name = nameOverride.empty() ? "GameObject" : nameOverride;
    Guarded([&] {
        if (nameOverride.empty() && node.Has("name")) name = node["name"].AsString();
    });
    AppendToPath(name);
    SceneObject* obj = engine_.NewObject(name, scene_);
    // Recorded before any later step can throw, so that Abandon reaches it.
    built_.push_back(obj);
    if (parent) obj->transform()->SetParent(parent, false);
    // Siblings may share a name: both stay under the one key, and a lookup gives one of them.
    byPath_.emplace(path_, obj);
    return obj;
}

SceneObject* SceneBuilder::BuildInstance(const DataNode& node, Transform* parent, const std::string& nameOverride,
                                         int depth) {
    std::string templatePath = Guarded([&] { return node["template"].AsString(); });
    // The stack holds the templates being instanced right now. A containing B containing A is
    // caught with [A, B] on it, while using A twice side by side is fine because the first use has
    // been popped.
    if (std::find(templateStack_.begin(), templateStack_.end(), templatePath) != templateStack_.end()) {
        throw ContentError(Describe(where_) + ": template '" + templatePath + "' contains itself");
    }
    auto* t = Guarded([&] {
        return dynamic_cast<Template*>(
            engine_.assets().Load(templatePath, TypeRegistry::Get().Find<Template>(), node["template"]));
    });
    templateStack_.push_back(templatePath);
    std::string savedFile = file_;
    // Errors inside the template then name the template's file. The steps after the nested build
    // put the old name back.
    file_ = t->file();
    std::string name = Guarded([&] {
        return node.Has("name")          ? node["name"].AsString()
               : !nameOverride.empty()   ? nameOverride
               : t->root().Has("name")   ? t->root()["name"].AsString()
                                         : std::string("Template");
    });
    // The scope for everything in the template: under "Room", an instance named "Cat" gets
    // "Room/Cat", and its reference "Tail" means "Room/Cat/Tail".
    std::string instancePath = path_.empty() ? name : path_ + "/" + name;
    // The template's root is this same object, so depth does not grow.
    SceneObject* obj = BuildNode(t->root(), parent, instancePath, name, depth);
    file_ = savedFile;
    templateStack_.pop_back();
    // The nested BuildNode cut path_ back to the parent, but the caller still has this node's own
    // data to apply under the object's path.
    AppendToPath(name);
    return obj;
}

void SceneBuilder::ApplyProperties(SceneObject* obj, const DataNode& node) {
    // Set directly on the member, so no setter logic runs during a build.
    if (node.Has("active")) obj->activeSelf_ = node["active"].AsBool();
    if (node.Has("tag")) obj->SetTag(node["tag"].AsString());
    if (node.Has("layer")) {
        DataNode l = node["layer"];
        int layer = -1;
        if (l.IsString()) {
            layer = engine_.project().LayerIndex(l.AsString());
        } else if (int64_t n = l.AsInt(); n >= 0 && n <= 31) {
            layer = static_cast<int>(n);
        }
        // Catches both cases: an unknown name comes back as -1, and a number such as 40 leaves
        // layer at -1.
        if (layer < 0 || layer > 31) l.Fail("unknown layer " + l.Dump() + " (a layer is a name or 0 to 31)");
        obj->SetLayer(layer);
    }
    if (node.Has("transform")) ApplyTransform(obj, node["transform"]);
}

void SceneBuilder::ApplyComponents(SceneObject* obj, const DataNode& node, const std::string& scope) {
    DataNode comps = node["components"];
    if (comps.valid() && !comps.IsArray()) Guarded([&] { comps.Fail("expected a list"); });
    for (size_t i = 0; i < comps.size(); ++i) {
        where_ = {path_, "", "", scope};
        ApplyComponent(obj, comps[i]);
    }
}

// "Type" sets fields on this object's component; "Child/Path:Type" on a descendant's.
void SceneBuilder::ApplyFieldOverrides(SceneObject* obj, const DataNode& node, const std::string& scope) {
    if (!node.Has("fields")) return;
    node["fields"].ForEachMember([&](const std::string& key, const DataNode& fields) {
        // Splits at the last colon: "Body/Tail:Wag" gives the path "Body/Tail" and the type "Wag".
        auto colon = key.rfind(':');
        std::string childPath = colon == std::string::npos ? "" : key.substr(0, colon);
        std::string typeName = colon == std::string::npos ? key : key.substr(colon + 1);
        Transform* holder = childPath.empty() ? obj->transform() : obj->transform()->Find(childPath);
        where_ = {childPath.empty() ? path_ : path_ + "/" + childPath, typeName, "", scope};
        const TypeInfo* type = TypeRegistry::Get().Find(typeName);
        Component* c = type && holder ? holder->gameObject()->GetComponent(*type) : nullptr;
        // An unknown type, a missing child and a missing component all end here.
        if (!c) Guarded([&] { fields.Fail("no component '" + typeName + "' to set fields on"); });
        // False: "type" and "enabled" are looked up like any other field in an override.
        ApplyFields(c, fields, false);
    });
}

void SceneBuilder::ApplyTransform(SceneObject* obj, const DataNode& node) {
    if (!node.IsObject()) node.Fail("expected an object");
    if (node.Has("type")) {
        std::string typeName = node["type"].AsString();
        const TypeInfo* type = TypeRegistry::Get().Find(typeName);
        const TypeInfo* base = TypeRegistry::Get().Find<Transform>();
        if (!type || !type->IsA(base) || !type->make) node["type"].Fail("unknown transform type '" + typeName + "'");
        // Swapped before the fields are applied, so that they land on the new transform; one
        // already of this type is kept.
        if (!obj->transform()->typeInfo() || obj->transform()->typeInfo() != type) {
            std::unique_ptr<Object> made = type->make();
            auto* t = dynamic_cast<Transform*>(made.get());
            made.release();
            obj->ReplaceTransform(std::unique_ptr<Transform>(t), type);
        }
    }
    where_.component = obj->transform()->typeInfo() ? obj->transform()->typeInfo()->name : "Transform";
    ApplyFields(obj->transform(), node, true);
}

void SceneBuilder::ApplyComponent(SceneObject* obj, const DataNode& node) {
    Guarded([&] {
        if (!node.IsObject()) node.Fail("expected an object");
        std::string typeName = node["type"].AsString();
        // Set as soon as it is known, so that the errors below name the component.
        where_.component = typeName;
        const TypeInfo* type = TypeRegistry::Get().Find(typeName);
        if (!type || type->kind != TypeKind::Component) node["type"].Fail("unknown component type '" + typeName + "'");
        if (!type->make) node["type"].Fail("'" + typeName + "' cannot be created (abstract)");
        if (type->IsA(TypeRegistry::Get().Find<Transform>())) node["type"].Fail("a transform goes under \"transform\"");
        Component* c = obj->AddComponent(*type);
        if (node.Has("enabled")) c->enabled_ = node["enabled"].AsBool();
        ApplyFields(c, node, true);
    });
}

void SceneBuilder::ApplyFields(Component* c, const DataNode& node, bool skipTypeKeys) {
    const TypeInfo* type = c->typeInfo();
    node.ForEachMember([&](const std::string& key, const DataNode& v) {
        if (skipTypeKeys && (key == "type" || key == "enabled")) return;
        where_.field = key;
        Guarded([&] {
            const FieldInfo* f = type ? type->FindField(key) : nullptr;
            if (!f) v.Fail("unknown field '" + key + "'");
            f->read(static_cast<Object*>(c), v, *this);
        });
        where_.field.clear();
    });
}

// Copies where_, which gives Finish both the field to name in an error and the scope FindObject
// needs.
void SceneBuilder::Defer(std::function<void()> resolve) { deferred_.emplace_back(where_, std::move(resolve)); }

SceneObject* SceneBuilder::FindObject(std::string_view path, const DataNode& at) {
    std::string p(path);
    auto lookup = [&](const std::string& key) -> SceneObject* {
        auto it = byPath_.find(key);
        return it == byPath_.end() ? nullptr : it->second;
    };
    if (!where_.scope.empty()) {
        // Inside a template, paths are relative to its root, which may also be named first.
        if (p.empty() || p == ".") return lookup(where_.scope);
        // With scope "Room/Cat", "Tail" is found here as "Room/Cat/Tail". "Cat/Tail" misses as
        // "Room/Cat/Cat/Tail", then matches below, where the leading root name is dropped.
        if (SceneObject* o = lookup(where_.scope + "/" + p)) return o;
        SceneObject* root = lookup(where_.scope);
        auto slash = p.find('/');
        if (root && p.substr(0, slash) == root->name()) {
            if (slash == std::string::npos) return root;
            if (SceneObject* o = lookup(where_.scope + "/" + p.substr(slash + 1))) return o;
        }
    }
    // Last resort inside a template, and the only rule outside one: the path counts from the top
    // of the file.
    SceneObject* o = lookup(p);
    if (!o) at.Fail("no object at path '" + p + "'");
    return o;
}

Asset* SceneBuilder::LoadAsset(std::string_view path, const TypeInfo* type, const DataNode& at) {
    return engine_.assets().Load(std::string(path), type, at);
}

void SceneBuilder::Finish() {
    // A resolve step must not call Defer, because growing the vector would invalidate this loop.
    for (auto& [where, resolve] : deferred_) {
        where_ = where;
        Guarded(resolve);
    }
    deferred_.clear();
}

void SceneBuilder::Abandon() {
    // Goes first because the postponed steps may refer to objects about to be discarded.
    deferred_.clear();
    for (SceneObject* o : built_) engine_.DiscardUnbuilt(o);
    built_.clear();
    roots_.clear();
    byPath_.clear();
}

}  // namespace engine
