/*
 * Gives shader property names integer ids and reads material values through them. The id table is
 * shared by the whole program and guarded by a mutex, while each property set holds its own
 * values. Material routes its base colour names to the `color` field and the rest to its property
 * set.
 */
#include "engine/render/Material.h"

#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/reflect/TypeBuilder.h"

namespace engine {

namespace {
struct PropertyIds {
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};
PropertyIds& Ids() {
    static PropertyIds ids;
    return ids;
}
}  // namespace

int Shader::PropertyToID(const std::string& name) {
    auto& p = Ids();
    std::lock_guard lock(p.mutex);
    // The next free id is the current count of names, so an id is also its index in `names`; both
    // change under one lock to stay in step. Ids follow first use, so they may differ between runs
    // and should not be saved.
    auto [it, added] = p.ids.emplace(name, static_cast<int>(p.names.size()));
    if (added) p.names.push_back(name);
    return it->second;
}

const std::string& Shader::NameOf(int id) {
    static const std::string none;
    auto& p = Ids();
    std::lock_guard lock(p.mutex);
    return id >= 0 && static_cast<size_t>(id) < p.names.size() ? p.names[static_cast<size_t>(id)] : none;
}

float MaterialProperties::GetFloat(int id) const {
    auto it = floats_.find(id);
    return it == floats_.end() ? 0.0f : it->second;
}

Color MaterialProperties::GetColor(int id) const {
    auto it = colors_.find(id);
    // An unset colour reads as white, which leaves a tint unchanged, while unset floats read as 0
    // and textures as an empty string.
    return it == colors_.end() ? Color::white() : it->second;
}

std::string MaterialProperties::GetTexture(int id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? std::string() : it->second;
}

// Both names mean the `color` field, here and in SetColor; the two must treat the same names alike
// or a colour set would not be read back.
Color Material::GetColor(const std::string& name) const {
    if (name == "_Color" || name == "_BaseColor") return color;
    return properties.GetColor(name);
}

void Material::SetColor(const std::string& name, Color c) {
    if (name == "_Color" || name == "_BaseColor") {
        color = c;
    } else {
        properties.SetColor(name, c);
    }
}

HC_REGISTER_TYPE_WITH(Material, Asset, [](TypeBuilder<Material>& r) {
    r.Field("color", &Material::color).Field("texture", &Material::texture).Field("emission", &Material::emission)
        .Field("textureScale", &Material::textureScale);
})

}  // namespace engine
