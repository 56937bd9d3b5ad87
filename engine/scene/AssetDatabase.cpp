/*
 * Resolves paths under a root folder to assets and keeps one instance for each path. A JSON file
 * is tried first and is built through the type registry or kept as a template; other files go to
 * the loader registered for their extension. The cache owns the assets, and callers get plain
 * pointers that last as long as its entries. Failures are raised as ContentError, through the data
 * node that asked for the asset when there is one.
 */
#include "engine/scene/AssetDatabase.h"

#include <algorithm>
#include <filesystem>

#include "engine/reflect/LoadContext.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Template.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// Built on first use, so loaders can be registered during static initialisation in any order. The
// table is shared by all databases.
std::map<std::string, AssetDatabase::Loader>& Loaders() {
    static std::map<std::string, AssetDatabase::Loader> loaders;
    return loaders;
}

// Data assets may refer to other assets but never to scene objects.
class AssetLoadContext : public PlainLoadContext {};
}  // namespace

AssetDatabase::AssetDatabase(std::string root) : root_(std::move(root)) {}
AssetDatabase::~AssetDatabase() {
    // Later assets may point at earlier ones through handles only; order does not matter.
    cache_.clear();
}

// The extension includes its dot, as Load compares it with the path's extension and appends it to
// bare paths. Registering one again replaces its loader.
void AssetDatabase::RegisterLoader(const std::string& extension, Loader loader) {
    Loaders()[extension] = std::move(loader);
}

Asset* AssetDatabase::Load(const std::string& path, const TypeInfo* type, const DataNode& at) {
    // Does not return: when there is no valid node to report through, the throw ends the call. The
    // return type just lets callers write `return fail(...)`.
    auto fail = [&](const std::string& msg) -> Asset* {
        if (at.valid()) at.Fail(msg);
        throw ContentError(msg);
    };
    // Tested before the cache and the disk, and it refuses two dots in a row even inside a file
    // name.
    if (path.find("..") != std::string::npos)
        return fail("asset path '" + path + "' leaves the assets folder");
    auto cached = cache_.find(path);
    if (cached != cache_.end()) {
        // An earlier request may have asked for another type, so the type is compared on a cache
        // hit too. An asset whose type is not registered passes unchecked.
        if (type && cached->second->alive()) {
            const TypeInfo* actual = TypeRegistry::Get().Find(std::type_index(typeid(*cached->second)));
            if (actual && !actual->IsA(type))
                return fail("asset '" + path + "' is a " + actual->name + ", not a " + type->name);
        }
        return cached->second.get();
    }
    std::string base = root_ + "/" + path;
    std::unique_ptr<Asset> asset;
    if (fs::exists(base + ".json")) {
        asset = LoadDataAsset(base + ".json", path, type, at);
        // A data asset is cached before its fields are read (see LoadDataAsset).
        if (!asset) return cache_.at(path).get();
    } else {
        std::string ext = fs::path(path).extension().string();
        std::string file = base;
        if (ext.empty()) {
            // A path without an extension takes the first registered one for which a file exists,
            // in the map's sorted order: with loaders for .ogg and .wav, "hit" finds hit.ogg
            // before hit.wav.
            for (auto& [e, loader] : Loaders()) {
                if (fs::exists(base + e)) {
                    ext = e;
                    file = base + e;
                    break;
                }
            }
        }
        auto loader = Loaders().find(ext);
        if (ext.empty() || loader == Loaders().end() || !fs::exists(file))
            return fail("no asset at '" + path + "'");
        try {
            asset = loader->second(file, path);
        } catch (const ContentError& e) {
            return fail(e.what());  // the loader's reason, at the field that asked for the asset
        }
        if (!asset) return fail("asset '" + path + "' could not be read");
    }
    asset->SetAssetPath(path);
    // A name set by the loader is kept; otherwise "ui/icon.png" is named "icon.png".
    if (asset->name().empty()) asset->SetName(fs::path(path).filename().string());
    Asset* raw = asset.get();
    cache_[path] = std::move(asset);
    return raw;
}

// Returns a template for Load to cache, or null for a data asset, which this method has put into
// the cache itself.
std::unique_ptr<Asset> AssetDatabase::LoadDataAsset(const std::string& file, const std::string& path,
                                                    const TypeInfo* type, const DataNode& at) {
    DataDocument doc = DataDocument::ParseFile(file);
    DataNode root = doc.root();
    const TypeInfo* templateType = TypeRegistry::Get().Find<Template>();
    // A file is a template when asked for as one, or when it has no "type" field and the caller
    // named no type.
    bool wantsTemplate = type == templateType || (!root.Has("type") && (!type || type == templateType));
    if (wantsTemplate) {
        auto t = std::make_unique<Template>();
        t->SetDocument(std::move(doc));
        return t;
    }
    try {
        std::string typeName = root["type"].AsString();
        const TypeInfo* actual = TypeRegistry::Get().Find(typeName);
        if (!actual || actual->kind != TypeKind::Asset || !actual->make)
            root["type"].Fail("unknown asset type '" + typeName + "'");
        if (type && !actual->IsA(type)) root["type"].Fail("'" + typeName + "' is not a " + type->name);
        std::unique_ptr<Object> made = actual->make();
        auto* asset = dynamic_cast<Asset*>(made.get());
        // Ownership moves by hand from the Object pointer to an Asset one. The raw `asset` stays
        // usable for reading the fields after the cache takes over.
        made.release();
        std::unique_ptr<Asset> owned(asset);
        owned->SetAssetPath(path);
        owned->SetName(fs::path(path).filename().string());
        // Cached first, so data assets that refer to each other (a character and its add-ons, a
        // quest and its objectives) resolve to this instance instead of loading without end.
        cache_[path] = std::move(owned);
        try {
            AssetLoadContext ctx;
            root.ForEachMember([&](const std::string& key, const DataNode& v) {
                if (key == "type") return;
                if (key == "name") {
                    asset->SetName(v.AsString());
                    return;
                }
                const FieldInfo* f = actual->FindField(key);
                // Unknown keys are errors, so a misspelt field name does not go unnoticed.
                if (!f) v.Fail("unknown field '" + key + "' of " + actual->name);
                f->read(static_cast<Object*>(asset), v, ctx);
            });
        } catch (...) {
            // A half-read asset must not stay in the cache, or the next Load would return it as if
            // complete.
            cache_.erase(path);
            throw;
        }
        return nullptr;
    } catch (const ContentError& e) {
        // Adds the file name, since the message may reach a caller that knows just the field that
        // asked for the asset.
        std::string msg = file + ": " + e.what();
        if (at.valid()) at.Fail(msg);
        throw ContentError(msg);
    }
}

std::vector<Asset*> AssetDatabase::LoadAllOf(const std::string& folder, const TypeInfo* type) {
    std::vector<std::string> paths;
    fs::path dir = fs::path(root_) / folder;
    if (!fs::exists(dir)) return {};
    for (auto& entry : fs::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // Gives the same key Load is called with elsewhere: quests/a.json under the root becomes
        // "quests/a", with forward slashes on every platform.
        std::string rel = fs::relative(entry.path(), root_).replace_extension("").generic_string();
        paths.push_back(rel);
    }
    // Directory order is unspecified; sorting makes the result the same on each run.
    std::sort(paths.begin(), paths.end());
    std::vector<Asset*> out;
    for (auto& p : paths) {
        try {
            DataDocument doc = DataDocument::ParseFile(root_ + "/" + p + ".json");
            DataNode t = doc.root()["type"];
            // The type is read before loading, so templates without a "type" and assets of other
            // types are passed over without entering the cache.
            if (!t.IsString()) continue;
            const TypeInfo* actual = TypeRegistry::Get().Find(t.AsString());
            if (!actual || (type && !actual->IsA(type))) continue;
            out.push_back(Load(p, type));
        } catch (const ContentError& e) {
            // One broken file is reported and the rest are still loaded.
            ReportError(e.what());
        }
    }
    return out;
}

HC_REGISTER_TYPE(Asset, Asset)
HC_REGISTER_TYPE(Template, Asset)

}  // namespace engine
