#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/data/DataNode.h"

namespace engine {

class Object;
class SceneObject;
class Component;
class Asset;
struct TypeInfo;

// What field readers need from whoever is loading: object paths inside the file being loaded, assets
// by path, and a way to resolve references once every object of the file exists.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    // Runs `resolve` after every object of the file has been built.
    virtual void Defer(std::function<void()> resolve) = 0;
    // Throws ContentError at `at` when the path names no object of the file.
    virtual SceneObject* FindObject(std::string_view path, const DataNode& at) = 0;
    // Throws ContentError at `at` when the asset cannot be loaded as `type`.
    virtual Asset* LoadAsset(std::string_view path, const TypeInfo* type, const DataNode& at) = 0;
};

// Reads records that hold no object references (stored JSON); any reference is an error.
class PlainLoadContext : public LoadContext {
public:
    void Defer(std::function<void()> resolve) override { resolve(); }
    SceneObject* FindObject(std::string_view, const DataNode& at) override { at.Fail("object references are not allowed here"); }
    Asset* LoadAsset(std::string_view path, const TypeInfo* type, const DataNode& at) override;
};

}  // namespace engine
