#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/data/DataNode.h"

namespace engine {

class Object;
class Component;
class Asset;
class LoadContext;

enum class TypeKind { Component, Asset, Struct };

struct FieldInfo {
    std::string name;
    // `target` is an Object* for components and assets, the record itself for plain structs.
    std::function<void(void* target, const DataNode&, LoadContext&)> read;
    std::function<void(const void* target, DataWriter)> write;
};

// The argument of a method called by name: an authored callback, an animation event, a button binding.
using MethodArg = std::variant<std::monostate, bool, int, float, std::string, Object*>;

enum class ArgKind { None, Bool, Int, Float, String, Object };

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Object* target, const MethodArg&)> call;
};

struct TypeInfo {
    std::string name;      // short name, as scenes refer to it
    std::string fullName;  // namespaces joined with dots
    TypeKind kind = TypeKind::Component;
    std::type_index type = typeid(void);
    std::type_index baseType = typeid(void);
    mutable const TypeInfo* base = nullptr;  // resolved lazily: registration order is not fixed
    std::function<std::unique_ptr<Object>()> make;  // empty for abstract types
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    int executionOrder = 0;
    uint32_t hookMask = 0;

    const TypeInfo* Base() const;
    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
    bool IsA(const TypeInfo* other) const;
};

}  // namespace engine
