#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Diagnostics.h"
#include "engine/data/DataNode.h"
#include "engine/object/Asset.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

// Loads authored assets by path under the assets folder, one shared instance per path for the run.
// "clips/meow" finds clips/meow.json (a data asset `{"type": …}` or a template) or a file with a
// registered extension (clips/meow.wav).
class AssetDatabase {
public:
    using Loader = std::function<std::unique_ptr<Asset>(const std::string& file, const std::string& path)>;

    explicit AssetDatabase(std::string root);
    ~AssetDatabase();

    const std::string& root() const { return root_; }
    // Throws ContentError at `at` (or naming the path) when missing or of the wrong type.
    Asset* Load(const std::string& path, const TypeInfo* type, const DataNode& at = {});
    template <class T>
    T* Load(const std::string& path) {
        try {
            return dynamic_cast<T*>(Load(path, TypeRegistry::Get().Find<T>()));
        } catch (const ContentError& e) {
            ReportError(e.what());
            return nullptr;
        }
    }
    // Every asset of T (or a subtype) under `folder`, sorted by path.
    template <class T>
    std::vector<T*> LoadAll(const std::string& folder) {
        std::vector<T*> out;
        for (Asset* a : LoadAllOf(folder, TypeRegistry::Get().Find<T>())) {
            if (auto* t = dynamic_cast<T*>(a)) out.push_back(t);
        }
        return out;
    }
    std::vector<Asset*> LoadAllOf(const std::string& folder, const TypeInfo* type);

    // For assets that are not JSON (".wav", ".png"); process-wide.
    static void RegisterLoader(const std::string& extension, Loader loader);

private:
    // Templates come back to the caller; a data asset is cached by this call and null comes back.
    std::unique_ptr<Asset> LoadDataAsset(const std::string& file, const std::string& path,
                                         const TypeInfo* type, const DataNode& at);
    std::string root_;
    std::map<std::string, std::unique_ptr<Asset>> cache_;
};

// Static access for game code: `Resources::Load<T>(path)`, `Resources::LoadAll<T>(folder)`.
struct Resources {
    template <class T>
    static T* Load(const std::string& path);
    template <class T>
    static std::vector<T*> LoadAll(const std::string& folder);
};

}  // namespace engine

#include "engine/core/Engine.h"

namespace engine {
template <class T>
T* Resources::Load(const std::string& path) {
    return Engine::Current().assets().Load<T>(path);
}
template <class T>
std::vector<T*> Resources::LoadAll(const std::string& folder) {
    return Engine::Current().assets().LoadAll<T>(folder);
}
}  // namespace engine
