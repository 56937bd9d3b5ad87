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
const char* const kObjectKeys[] = {"name", "active", "tag", "layer", "transform", "components", "children", "template", "fields"};
}

SceneBuilder::SceneBuilder(Engine& engine, Scene* scene, std::string file)
    : engine_(engine), scene_(scene), file_(std::move(file)) {}

SceneBuilder::~SceneBuilder() = default;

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
    if (asTemplate) {
        try {
            name = node.Has("name") ? node["name"].AsString() : "Template";
        } catch (const ContentError& e) {
            Rethrow(e);
        }
    }
    SceneObject* root = BuildNode(node, parent, "", name, name);
    if (!parent) roots_.push_back(root);
    return root;
}

SceneObject* SceneBuilder::BuildNode(const DataNode& node, Transform* parent, const std::string& parentPath,
                                     const std::string& scope, const std::string& nameOverride) {
    where_ = {parentPath.empty() ? "?" : parentPath + "/?", "", "", scope};
    try {
        if (!node.IsObject()) node.Fail("expected an object");
        node.ForEachMember([](const std::string& key, const DataNode& v) {
            if (std::find(std::begin(kObjectKeys), std::end(kObjectKeys), key) == std::end(kObjectKeys)) {
                v.Fail("unknown key '" + key + "'");
            }
        });
    } catch (const ContentError& e) {
        Rethrow(e);
    }

    SceneObject* obj = nullptr;
    std::string path;
    if (node.Has("template")) {
        std::string templatePath;
        try {
            templatePath = node["template"].AsString();
        } catch (const ContentError& e) {
            Rethrow(e);
        }
        if (std::find(templateStack_.begin(), templateStack_.end(), templatePath) != templateStack_.end()) {
            throw ContentError(Describe(where_) + ": template '" + templatePath + "' contains itself");
        }
        Template* t = nullptr;
        try {
            t = dynamic_cast<Template*>(engine_.assets().Load(templatePath, TypeRegistry::Get().Find<Template>(), node["template"]));
        } catch (const ContentError& e) {
            Rethrow(e);
        }
        templateStack_.push_back(templatePath);
        std::string savedFile = file_;
        file_ = t->file();
        std::string name;
        try {
            name = node.Has("name") ? node["name"].AsString()
                   : !nameOverride.empty() ? nameOverride
                   : t->root().Has("name") ? t->root()["name"].AsString()
                                           : "Template";
        } catch (const ContentError& e) {
            Rethrow(e);
        }
        std::string instancePath = parentPath.empty() ? name : parentPath + "/" + name;
        obj = BuildNode(t->root(), parent, parentPath, instancePath, name);
        file_ = savedFile;
        templateStack_.pop_back();
        path = instancePath;
    } else {
        std::string name = nameOverride.empty() ? "GameObject" : nameOverride;
        try {
            if (nameOverride.empty() && node.Has("name")) name = node["name"].AsString();
        } catch (const ContentError& e) {
            Rethrow(e);
        }
        path = parentPath.empty() ? name : parentPath + "/" + name;
        obj = engine_.NewObject(name, scene_);
        built_.push_back(obj);
        if (parent) obj->transform()->SetParent(parent, false);
        byPath_.emplace(path, obj);
    }
    where_ = {path, "", "", scope};
    try {
        if (node.Has("active")) obj->activeSelf_ = node["active"].AsBool();
        if (node.Has("tag")) obj->SetTag(node["tag"].AsString());
        if (node.Has("layer")) {
            DataNode l = node["layer"];
            int layer = l.IsString() ? engine_.project().LayerIndex(l.AsString()) : static_cast<int>(l.AsInt());
            if (layer < 0 || layer > 31) l.Fail("unknown layer " + l.Dump());
            obj->SetLayer(layer);
        }
        if (node.Has("transform")) ApplyTransform(obj, node["transform"]);
    } catch (const ContentError& e) {
        Rethrow(e);
    }
    DataNode comps = node["components"];
    if (comps.valid() && !comps.IsArray()) {
        try {
            comps.Fail("expected a list");
        } catch (const ContentError& e) {
            Rethrow(e);
        }
    }
    for (size_t i = 0; i < comps.size(); ++i) {
        where_ = {path, "", "", scope};
        ApplyComponent(obj, comps[i]);
    }
    if (node.Has("fields")) {
        // "Type" sets fields on this object's component; "Child/Path:Type" on a descendant's.
        node["fields"].ForEachMember([&](const std::string& key, const DataNode& fields) {
            auto colon = key.rfind(':');
            std::string childPath = colon == std::string::npos ? "" : key.substr(0, colon);
            std::string typeName = colon == std::string::npos ? key : key.substr(colon + 1);
            Transform* holder = childPath.empty() ? obj->transform() : obj->transform()->Find(childPath);
            where_ = {childPath.empty() ? path : path + "/" + childPath, typeName, "", scope};
            const TypeInfo* type = TypeRegistry::Get().Find(typeName);
            Component* c = type && holder ? holder->gameObject()->GetComponent(*type) : nullptr;
            if (!c) {
                try {
                    fields.Fail("no component '" + typeName + "' to set fields on");
                } catch (const ContentError& e) {
                    Rethrow(e);
                }
            }
            ApplyFields(c, fields, false);
        });
    }
    DataNode children = node["children"];
    for (size_t i = 0; i < children.size(); ++i) BuildNode(children[i], obj->transform(), path, scope, "");
    return obj;
}

void SceneBuilder::ApplyTransform(SceneObject* obj, const DataNode& node) {
    if (!node.IsObject()) node.Fail("expected an object");
    if (node.Has("type")) {
        std::string typeName = node["type"].AsString();
        const TypeInfo* type = TypeRegistry::Get().Find(typeName);
        const TypeInfo* base = TypeRegistry::Get().Find<Transform>();
        if (!type || !type->IsA(base) || !type->make) node["type"].Fail("unknown transform type '" + typeName + "'");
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
    std::string typeName;
    try {
        if (!node.IsObject()) node.Fail("expected an object");
        typeName = node["type"].AsString();
        where_.component = typeName;
        const TypeInfo* type = TypeRegistry::Get().Find(typeName);
        if (!type || type->kind != TypeKind::Component) node["type"].Fail("unknown component type '" + typeName + "'");
        if (!type->make) node["type"].Fail("'" + typeName + "' cannot be created (abstract)");
        if (type->IsA(TypeRegistry::Get().Find<Transform>())) node["type"].Fail("a transform goes under \"transform\"");
        Component* c = obj->AddComponent(*type);
        if (node.Has("enabled")) c->enabled_ = node["enabled"].AsBool();
        ApplyFields(c, node, true);
    } catch (const ContentError& e) {
        Rethrow(e);
    }
}

void SceneBuilder::ApplyFields(Component* c, const DataNode& node, bool skipTypeKeys) {
    const TypeInfo* type = c->typeInfo();
    node.ForEachMember([&](const std::string& key, const DataNode& v) {
        if (skipTypeKeys && (key == "type" || key == "enabled")) return;
        where_.field = key;
        try {
            const FieldInfo* f = type ? type->FindField(key) : nullptr;
            if (!f) v.Fail("unknown field '" + key + "'");
            f->read(static_cast<Object*>(c), v, *this);
        } catch (const ContentError& e) {
            Rethrow(e);
        }
        where_.field.clear();
    });
}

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
        if (SceneObject* o = lookup(where_.scope + "/" + p)) return o;
        SceneObject* root = lookup(where_.scope);
        auto slash = p.find('/');
        if (root && p.substr(0, slash) == root->name()) {
            if (slash == std::string::npos) return root;
            if (SceneObject* o = lookup(where_.scope + "/" + p.substr(slash + 1))) return o;
        }
    }
    SceneObject* o = lookup(p);
    if (!o) at.Fail("no object at path '" + p + "'");
    return o;
}

Asset* SceneBuilder::LoadAsset(std::string_view path, const TypeInfo* type, const DataNode& at) {
    return engine_.assets().Load(std::string(path), type, at);
}

void SceneBuilder::Finish() {
    for (auto& [where, resolve] : deferred_) {
        where_ = where;
        try {
            resolve();
        } catch (const ContentError& e) {
            Rethrow(e);
        }
    }
    deferred_.clear();
}

void SceneBuilder::Abandon() {
    deferred_.clear();
    for (SceneObject* o : built_) engine_.DiscardUnbuilt(o);
    built_.clear();
    roots_.clear();
    byPath_.clear();
}

}  // namespace engine
