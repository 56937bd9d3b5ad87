#pragma once

#include <map>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/object/Asset.h"

namespace engine {

// Shader property names as stable integer ids.
struct Shader {
    static int PropertyToID(const std::string& name);
    static const std::string& NameOf(int id);
};

// Named float, colour and texture properties, shared by materials and property blocks.
class MaterialProperties {
public:
    void SetFloat(int id, float v) { floats_[id] = v; }
    void SetFloat(const std::string& name, float v) { SetFloat(Shader::PropertyToID(name), v); }
    float GetFloat(int id) const;
    float GetFloat(const std::string& name) const { return GetFloat(Shader::PropertyToID(name)); }
    void SetColor(int id, Color c) { colors_[id] = c; }
    void SetColor(const std::string& name, Color c) { SetColor(Shader::PropertyToID(name), c); }
    Color GetColor(int id) const;
    Color GetColor(const std::string& name) const { return GetColor(Shader::PropertyToID(name)); }
    void SetTexture(int id, std::string path) { textures_[id] = std::move(path); }
    std::string GetTexture(int id) const;
    bool HasProperty(int id) const { return floats_.count(id) || colors_.count(id) || textures_.count(id); }
    bool isEmpty() const { return floats_.empty() && colors_.empty() && textures_.empty(); }
    void Clear() {
        floats_.clear();
        colors_.clear();
        textures_.clear();
    }
    void CopyFrom(const MaterialProperties& o) { *this = o; }

private:
    std::map<int, float> floats_;
    std::map<int, Color> colors_;
    std::map<int, std::string> textures_;
};

// A surface look: a base colour ("_Color"), an optional texture ("_MainTex") and more properties.
class Material : public Asset {
public:
    Color color = Color::white();
    std::string texture;
    // Metres one repeat of the texture covers, laid on the surface in world space (floors, walls);
    // 0 uses the mesh's own texture coordinates.
    float textureScale = 0.0f;
    float emission = 0.0f;
    MaterialProperties properties;

    Color GetColor(const std::string& name) const;
    void SetColor(const std::string& name, Color c);
    float GetFloat(const std::string& name) const { return properties.GetFloat(name); }
    void SetFloat(const std::string& name, float v) { properties.SetFloat(name, v); }
};

using MaterialPropertyBlock = MaterialProperties;

}  // namespace engine
