/*
 * Holds the records that let authored data refer to types, fields and methods by name. Add files a
 * record under its names and its C++ type; lookups then start from the record found and climb its
 * chain of bases, which is linked on demand through the registry itself. The detail helpers derive
 * dotted type names, pick the component a reference means and turn DataNode values into maths
 * types, reporting bad input through Fail on the node concerned.
 */
#include "engine/reflect/TypeRegistry.h"

#include <algorithm>

#include "engine/core/Diagnostics.h"
#include "engine/core/Engine.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/AssetDatabase.h"

namespace engine {

// Links to the parent record on demand. A lookup that finds nothing leaves `base` null and is
// tried again on the next call, so a type may be registered before its base; typeid(void) marks a
// type without one.
const TypeInfo* TypeInfo::Base() const {
    if (!base && baseType != std::type_index(typeid(void))) base = TypeRegistry::Get().Find(baseType);
    return base;
}

// Searches the most derived type first, so a field registered there hides an inherited one of the
// same name.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const TypeInfo* t = this; t; t = t->Base()) {
        for (const FieldInfo& f : t->fields) {
            if (f.name == fieldName) return &f;
        }
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    for (const TypeInfo* t = this; t; t = t->Base()) {
        for (const MethodInfo& m : t->methods) {
            if (m.name == methodName) return &m;
        }
    }
    return nullptr;
}

// Compares addresses, not names, so `other` must be a record from the registry. A type is its own
// IsA; a null `other` gives false.
bool TypeInfo::IsA(const TypeInfo* other) const {
    for (const TypeInfo* t = this; t; t = t->Base()) {
        if (t == other) return true;
    }
    return false;
}

TypeRegistry& TypeRegistry::Get() {
    // Built on first use, so registrations run during static initialisation can reach it whatever
    // order the .cpp files start in.
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Add(TypeInfo info) {
    // Each record gets its own heap block, so pointers held by the indexes, by `base` and by
    // callers stay valid when types_ grows.
    auto owned = std::make_unique<TypeInfo>(std::move(info));
    TypeInfo* t = owned.get();
    types_.push_back(std::move(owned));
    // With ui.Panel added before game.Panel, "Panel" goes on meaning the first and nothing is
    // reported; only a clash on the full name is an error. A type outside any namespace has two
    // equal names, and the `it->second != t` test keeps it from clashing with itself.
    for (const std::string& key : {t->name, t->fullName}) {
        auto [it, inserted] = byName_.emplace(key, t);
        if (!inserted && it->second != t && key == t->fullName) {
            ReportError("type name registered twice: " + key);
        }
    }
    byType_[t->type] = t;
    return *t;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> out;
    for (auto& t : types_) out.push_back(t.get());
    return out;
}

// Ignores an unknown name. A short name shared by several types reaches the one registered first.
void TypeRegistry::SetExecutionOrder(std::string_view name, int order) {
    auto it = byName_.find(std::string(name));
    if (it != byName_.end()) it->second->executionOrder = order;
}

bool CallMethod(Object* target, std::string_view method, const MethodArg& arg) {
    // A component is asked for its own type record first; other objects, and components without
    // one, are looked up by their dynamic C++ type.
    auto* c = dynamic_cast<Component*>(target);
    const TypeInfo* type = c ? c->typeInfo() : nullptr;
    if (!type) type = TypeRegistry::Get().Find(std::type_index(typeid(*target)));
    const MethodInfo* m = type ? type->FindMethod(method) : nullptr;
    if (!m) return false;
    m->call(target, arg);
    return true;
}

// `at` is the node that named the asset, so a failure can be reported against it.
Asset* PlainLoadContext::LoadAsset(std::string_view path, const TypeInfo* type, const DataNode& at) {
    if (!Engine::HasCurrent()) at.Fail("assets cannot be loaded without an engine");
    return Engine::Current().assets().Load(std::string(path), type, at);
}

namespace detail {

// Turns a spelled C++ name into the registry's dotted form. "::engine::ui::Panel" loses its
// leading colons, becomes "engine.ui.Panel", then drops the engine prefix to give "ui.Panel".
// Spaces go first so that the prefix tests see the bare name.
std::string FullTypeName(const char* spelled) {
    std::string s(spelled);
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    if (s.rfind("::", 0) == 0) s = s.substr(2);
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == ':' && i + 1 < s.size() && s[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += s[i];
        }
    }
    if (out.rfind("engine.", 0) == 0) out = out.substr(7);
    return out;
}

std::string ShortTypeName(const std::string& full) {
    auto dot = full.rfind('.');
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

const TypeInfo* RegisteredType(std::type_index type) { return TypeRegistry::Get().Find(type); }

Transform* TransformOf(SceneObject* obj) { return obj ? obj->transform() : nullptr; }

// Returns the first component, in the object's own order, that passes both tests: the named type
// or one derived from it, if a name is given, and the caller's `accept`. A missing object, an
// unknown type name or no match goes to Fail.
Component* FindComponentOn(SceneObject* obj, const std::string& typeName, bool (*accept)(Component*, void*),
                           void* acceptData, const DataNode& at) {
    if (!obj) at.Fail("reference to a missing object");
    const TypeInfo* wanted = nullptr;
    if (!typeName.empty()) {
        wanted = TypeRegistry::Get().Find(typeName);
        if (!wanted) at.Fail("unknown component type '" + typeName + "'");
    }
    for (auto& c : obj->components()) {
        // Components without type information cannot prove their type, so a named search passes
        // over them.
        if (wanted && !(c->typeInfo() && c->typeInfo()->IsA(wanted))) continue;
        if (accept(c.get(), acceptData)) return c.get();
    }
    at.Fail("object '" + obj->name() + "' has no matching component" + (typeName.empty() ? "" : " '" + typeName + "'"));
}

float ReadFloat(const DataNode& n) { return static_cast<float>(n.AsDouble()); }

namespace {
// Fills `out` from a list or from an object keyed by `names`. `required` limits only the list
// form; an object may leave out any key, and the caller's initial value then stays. An unknown key
// fails, which catches misspellings.
void Components(const DataNode& n, float* out, size_t count, const char* const* names, size_t required) {
    if (n.IsArray()) {
        if (n.size() < required || n.size() > count) n.Fail("expected " + std::to_string(count) + " numbers");
        for (size_t i = 0; i < n.size(); ++i) out[i] = ReadFloat(n[i]);
        return;
    }
    if (!n.IsObject()) n.Fail("expected a list of numbers or an object");
    n.ForEachMember([&](const std::string& key, const DataNode& v) {
        for (size_t i = 0; i < count; ++i) {
            if (key == names[i]) {
                out[i] = ReadFloat(v);
                return;
            }
        }
        v.Fail("unknown component '" + key + "'");
    });
}
const char* const kXyzw[] = {"x", "y", "z", "w"};
const char* const kRgba[] = {"r", "g", "b", "a"};
const char* const kRect[] = {"x", "y", "width", "height"};
}  // namespace

Vector2 ReadVector2(const DataNode& n) {
    float v[2] = {0, 0};
    Components(n, v, 2, kXyzw, 2);
    return {v[0], v[1]};
}
Vector3 ReadVector3(const DataNode& n) {
    float v[3] = {0, 0, 0};
    // Two numbers are enough: [1, 2] reads as (1, 2, 0).
    Components(n, v, 3, kXyzw, 2);
    return {v[0], v[1], v[2]};
}
Vector4 ReadVector4(const DataNode& n) {
    float v[4] = {0, 0, 0, 0};
    Components(n, v, 4, kXyzw, 4);
    return {v[0], v[1], v[2], v[3]};
}
Quaternion ReadQuaternion(const DataNode& n) {
    // Three numbers are Euler angles; four, or an object, are raw x, y, z, w.
    if (n.IsArray() && n.size() == 3) return Quaternion::Euler(ReadVector3(n));
    // Starts from the identity rotation, so an object that gives no w still has w = 1.
    float v[4] = {0, 0, 0, 1};
    Components(n, v, 4, kXyzw, 4);
    return Quaternion{v[0], v[1], v[2], v[3]}.normalized();
}
// Accepts hex text, a list of three or four numbers, or an object with r, g, b, a. Alpha is 1 when
// not given.
Color ReadColor(const DataNode& n) {
    if (n.IsString()) {
        std::string s = n.AsString();
        if (s.size() != 7 && s.size() != 9) n.Fail("expected #RRGGBB or #RRGGBBAA");
        if (s[0] != '#') n.Fail("expected #RRGGBB or #RRGGBBAA");
        // `i` is the index of a pair's first digit, after the '#'. "#FF8000" gives 1, 128/255
        // (about 0.5) and 0.
        auto byte = [&](size_t i) {
            try {
                return static_cast<float>(std::stoi(s.substr(i, 2), nullptr, 16)) / 255.0f;
            } catch (...) {
                n.Fail("bad colour '" + s + "'");
            }
        };
        return {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
    }
    float v[4] = {0, 0, 0, 1};
    Components(n, v, 4, kRgba, 3);
    return {v[0], v[1], v[2], v[3]};
}
Rect ReadRect(const DataNode& n) {
    float v[4] = {0, 0, 0, 0};
    Components(n, v, 4, kRect, 4);
    return {v[0], v[1], v[2], v[3]};
}

}  // namespace detail

}  // namespace engine
