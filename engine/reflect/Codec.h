/*
 * Converts C++ values to and from data nodes, choosing the conversion at compile time from the
 * static type. ReadValue and WriteValue recurse through lists and reflected structs; a struct's
 * field table supplies callbacks that lead back to these two functions. A value is complete when
 * ReadValue returns, except for references to scene objects: those are handed to the LoadContext
 * and may be filled in later, so whatever is being read must stay at its address until they have
 * been resolved.
 */
#pragma once

#include <array>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/data/DataNode.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/object/Asset.h"
#include "engine/object/Ref.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

class Transform;
class Component;
class SceneObject;

template <class T>
class StructBuilder;

// Optional names for an enum: specialise with `static constexpr std::array names{"A", "B"}` (in
// enum order from 0) so content may name values instead of numbering them.
template <class E>
struct EnumNames {};

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

// Asks whether T::Reflect accepts a StructBuilder<T>. That template and the body of StructInfo are
// defined in TypeBuilder.h, so include it before the first check for a given T; the answer does
// not change afterwards.
template <class T>
concept ReflectedStruct = requires(StructBuilder<T>& b) { T::Reflect(b); };
// A matching ReadFrom takes over the whole read, because ReadValue tests for it before any
// built-in type.
template <class T>
concept CustomRead = requires(T& t, const DataNode& n, LoadContext& c) { t.ReadFrom(n, c); };
template <class T>
concept CustomWrite = requires(const T& t, DataWriter w) { t.WriteTo(w); };
// False for the empty primary template, so an enum without a specialisation has no string branch
// in ReadValue.
template <class E>
concept NamedEnum = requires { EnumNames<E>::names; };

// Non-template lookups so this header needs no scene object definitions.
Component* FindComponentOn(SceneObject* obj, const std::string& typeName, bool (*accept)(Component*, void*),
                           void* acceptData, const DataNode& at);
Transform* TransformOf(SceneObject* obj);
const TypeInfo* RegisteredType(std::type_index type);

float ReadFloat(const DataNode& n);
Vector3 ReadVector3(const DataNode& n);
Vector2 ReadVector2(const DataNode& n);
Vector4 ReadVector4(const DataNode& n);
Quaternion ReadQuaternion(const DataNode& n);
Color ReadColor(const DataNode& n);
Rect ReadRect(const DataNode& n);

template <class T>
const TypeInfo& StructInfo();

}  // namespace detail

template <class T>
void ReadValue(const DataNode& n, T& out, LoadContext& ctx);
template <class T>
void WriteValue(DataWriter w, const T& v);

namespace detail {

// Null clears the reference, an "asset" path is loaded on the spot, and a "ref" path goes through
// Defer because the object it names may not be built yet. "asset" wins when both keys are present.
template <class T>
void ReadRef(const DataNode& n, Ref<T>& out, LoadContext& ctx) {
    if (n.IsNull()) {
        out = nullptr;
        return;
    }
    if (!n.IsObject()) n.Fail("expected a reference: {\"ref\": path} or {\"asset\": path}");
    if (n.Has("asset")) {
        std::string path = n["asset"].AsString();
        const TypeInfo* type = nullptr;
        // The expected type is looked up only when T derives from Asset; for any other T,
        // LoadAsset gets a null type and the cast below does the checking.
        if constexpr (std::is_base_of_v<Asset, T>) type = RegisteredType(typeid(T));
        Asset* asset = ctx.LoadAsset(path, type, n);
        T* typed = dynamic_cast<T*>(static_cast<Object*>(asset));
        // A null asset ends up here too, since dynamic_cast of null yields null.
        if (!typed) n["asset"].Fail("asset '" + path + "' is not of the expected type");
        out = typed;
        return;
    }
    if (!n.Has("ref")) n.Fail("expected \"ref\" or \"asset\"");
    std::string path = n["ref"].AsString();
    std::string component = n.Has("component") ? n["component"].AsString() : std::string();
    DataNode at = n;
    // The callback writes through this address, so the Ref must not move or be destroyed before it
    // runs. Path, component name and node are captured by value because the locals and the
    // caller's node may be gone by then; ctx is captured by reference and must still be alive.
    Ref<T>* target = &out;
    ctx.Defer([&ctx, target, path, component, at]() {
        SceneObject* found = ctx.FindObject(path, at);
        if constexpr (std::is_same_v<T, SceneObject>) {
            *target = found;
        } else if constexpr (std::is_same_v<T, Transform>) {
            *target = TransformOf(found);
        } else {
            // Captures nothing, so it converts to the plain function pointer FindComponentOn
            // takes; T is baked into its body, which lets that lookup stay a non-template.
            auto accept = [](Component* c, void*) { return dynamic_cast<T*>(c) != nullptr; };
            Component* c = FindComponentOn(found, component, accept, nullptr, at);
            *target = dynamic_cast<T*>(c);
        }
    });
}

}  // namespace detail

// The first matching branch wins, so the order matters: custom readers come before everything
// else, and bool comes before the integral branch, which would otherwise accept it.
template <class T>
void ReadValue(const DataNode& n, T& out, LoadContext& ctx) {
    if constexpr (detail::CustomRead<T>) {
        out.ReadFrom(n, ctx);
    } else if constexpr (std::is_same_v<T, bool>) {
        out = n.AsBool();
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (detail::NamedEnum<T>) {
            if (n.IsString()) {
                std::string s = n.AsString();
                const auto& names = EnumNames<T>::names;
                // The position in the list is the enum value: with names {"A", "B"}, the string
                // "B" matches at i = 1 and gives static_cast<T>(1). The match is case-sensitive.
                for (size_t i = 0; i < names.size(); ++i) {
                    if (s == names[i]) {
                        out = static_cast<T>(i);
                        return;
                    }
                }
                n.Fail("unknown value '" + s + "'");
            }
        }
        // Named enums reach this line only for nodes that are not strings, so numbered content
        // keeps working. The number is not compared with the names list.
        out = static_cast<T>(n.AsInt());
    } else if constexpr (std::is_integral_v<T>) {
        // Narrowing follows the plain cast: 300 read into a uint8_t becomes 300 - 256 = 44.
        out = static_cast<T>(n.AsInt());
    } else if constexpr (std::is_floating_point_v<T>) {
        out = static_cast<T>(n.AsDouble());
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = n.AsString();
    } else if constexpr (std::is_same_v<T, Vector2>) {
        out = detail::ReadVector2(n);
    } else if constexpr (std::is_same_v<T, Vector3>) {
        out = detail::ReadVector3(n);
    } else if constexpr (std::is_same_v<T, Vector4>) {
        out = detail::ReadVector4(n);
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        out = detail::ReadQuaternion(n);
    } else if constexpr (std::is_same_v<T, Color>) {
        out = detail::ReadColor(n);
    } else if constexpr (std::is_same_v<T, Rect>) {
        out = detail::ReadRect(n);
    } else if constexpr (detail::IsRef<T>::value) {
        detail::ReadRef(n, out, ctx);
    } else if constexpr (detail::IsVector<T>::value) {
        if (!n.IsArray()) n.Fail("expected a list");
        // Elements may hold deferred references into the vector: size it once, never reallocate.
        out.clear();
        // After clear() every element is freshly value-initialised, so a field the data omits gets
        // its default and not what an earlier element held.
        out.resize(n.size());
        for (size_t i = 0; i < n.size(); ++i) ReadValue(n[i], out[i], ctx);
    } else if constexpr (detail::ReflectedStruct<T>) {
        if (!n.IsObject()) n.Fail("expected an object");
        const TypeInfo& info = detail::StructInfo<T>();
        // Driven by the members present in the data, not by the field table: a field that is not
        // mentioned keeps the value `out` already had, and a misspelled key fails at its own node.
        n.ForEachMember([&](const std::string& key, const DataNode& v) {
            const FieldInfo* f = info.FindField(key);
            if (!f) v.Fail("unknown field '" + key + "' of " + info.name);
            f->read(&out, v, ctx);
        });
    } else {
        // The condition depends on T, so it fires only when this branch is instantiated for an
        // unsupported type.
        static_assert(sizeof(T) == 0, "no reader for this field type");
    }
}

// Counterpart of ReadValue with the same rule that the first match wins; CustomWrite is tested
// separately from CustomRead, so a type may customise one direction only.
template <class T>
void WriteValue(DataWriter w, const T& v) {
    if constexpr (detail::CustomWrite<T>) {
        v.WriteTo(w);
    } else if constexpr (std::is_same_v<T, bool>) {
        w.SetBool(v);
    } else if constexpr (std::is_enum_v<T>) {
        // Enums are written by number even when they have names. Renaming a value leaves written
        // data readable, while reordering the enum changes its meaning.
        w.SetInt(static_cast<int64_t>(v));
    } else if constexpr (std::is_integral_v<T>) {
        w.SetInt(static_cast<int64_t>(v));
    } else if constexpr (std::is_floating_point_v<T>) {
        w.SetDouble(static_cast<double>(v));
    } else if constexpr (std::is_same_v<T, std::string>) {
        w.SetString(v);
    } else if constexpr (std::is_same_v<T, Vector2>) {
        w.Member("x").SetDouble(v.x);
        w.Member("y").SetDouble(v.y);
    } else if constexpr (std::is_same_v<T, Vector3>) {
        w.Member("x").SetDouble(v.x);
        w.Member("y").SetDouble(v.y);
        w.Member("z").SetDouble(v.z);
    } else if constexpr (std::is_same_v<T, Color>) {
        w.Member("r").SetDouble(v.r);
        w.Member("g").SetDouble(v.g);
        w.Member("b").SetDouble(v.b);
        w.Member("a").SetDouble(v.a);
    } else if constexpr (std::is_same_v<T, Rect>) {
        w.Member("x").SetDouble(v.x);
        w.Member("y").SetDouble(v.y);
        w.Member("width").SetDouble(v.width);
        w.Member("height").SetDouble(v.height);
    } else if constexpr (std::is_same_v<T, Vector4>) {
        w.Member("x").SetDouble(v.x);
        w.Member("y").SetDouble(v.y);
        w.Member("z").SetDouble(v.z);
        w.Member("w").SetDouble(v.w);
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        w.Member("x").SetDouble(v.x);
        w.Member("y").SetDouble(v.y);
        w.Member("z").SetDouble(v.z);
        w.Member("w").SetDouble(v.w);
    } else if constexpr (detail::IsRef<T>::value) {
        // Reads back as a cleared reference, whatever v pointed at.
        w.SetNull();
    } else if constexpr (detail::IsVector<T>::value) {
        // Done before the loop so that an empty vector is still a list, which ReadValue insists
        // on.
        w.MakeArray();
        for (const auto& e : v) WriteValue(w.Append(), e);
    } else if constexpr (detail::ReflectedStruct<T>) {
        w.MakeObject();
        // Every field is written, in the order Reflect declared them, including those that still
        // hold their defaults.
        for (const FieldInfo& f : detail::StructInfo<T>().fields) f.write(&v, w.Member(f.name));
    } else {
        static_assert(sizeof(T) == 0, "no writer for this field type");
    }
}

}  // namespace engine
