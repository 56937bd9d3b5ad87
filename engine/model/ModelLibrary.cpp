/*
 * Reads glTF models through Assimp, converts them to the engine's own meshes and caches each
 * loaded file. A reference is a path, optionally followed by '#' and a node name: Mesh splits it,
 * Load finds or fills the cache, and LoadFile walks the node tree. Each node's triangles go both
 * into a part of its own and into the whole model. Missing files, failed imports and unknown parts
 * surface as ContentError.
 */
#include "engine/model/ModelLibrary.h"

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <algorithm>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <mutex>

#include "engine/core/Engine.h"
#include "engine/data/DataNode.h"
#include "engine/scene/AssetDatabase.h"

namespace engine {

// When nodes share a name, the first in tree order wins. The pointer leads into parts, so it lasts
// only as long as that vector is left alone.
const ModelMesh* ModelFile::Part(std::string_view name) const {
    for (const ModelMesh& p : parts) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

namespace models {

namespace {

// Entries are added but never erased, which keeps the references returned by Load valid.
struct Cache {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<ModelFile>> files;
};
Cache& TheCache() {
    static Cache cache;
    return cache;
}

// With no current engine, paths resolve against the working directory.
std::string AssetsRoot() { return Engine::HasCurrent() ? Engine::Current().assets().root() : std::string("."); }

void Grow(ModelMesh& m, const ModelVertex& v) {
    m.boundsMin = {std::min(m.boundsMin.x, v.position[0]), std::min(m.boundsMin.y, v.position[1]),
                   std::min(m.boundsMin.z, v.position[2])};
    m.boundsMax = {std::max(m.boundsMax.x, v.position[0]), std::max(m.boundsMax.y, v.position[1]),
                   std::max(m.boundsMax.z, v.position[2])};
}

// The bounds start inside out so that the first Grow sets both corners: after one vertex at x = 2,
// min and max x are both 2. A mesh without vertices keeps the inverted bounds.
ModelMesh EmptyMesh(std::string name) {
    ModelMesh m;
    m.name = std::move(name);
    constexpr float big = std::numeric_limits<float>::max();
    m.boundsMin = {big, big, big};
    m.boundsMax = {-big, -big, -big};
    return m;
}

// glTF is right-handed (+Y up, the model facing +Z); the engine is left-handed with +Z forward, so X
// is mirrored, and the mirror turns every triangle inside out, so the winding is swapped too.
void Append(ModelMesh& out, const aiMesh& mesh, const aiMatrix4x4& world) {
    // Under uneven scaling the plain matrix would tilt normals off their surface, hence the
    // inverse transpose. It works on a copy because Assimp's Inverse and Transpose change the
    // matrix in place.
    const aiMatrix3x3 normalMatrix = aiMatrix3x3(aiMatrix4x4(world).Inverse().Transpose());
    // Face indices count from zero within each Assimp mesh; with 24 vertices already in `out`,
    // index 0 becomes 24.
    const auto base = static_cast<uint32_t>(out.vertices.size());
    for (unsigned i = 0; i < mesh.mNumVertices; ++i) {
        aiVector3D p = world * mesh.mVertices[i];
        aiVector3D n = mesh.HasNormals() ? (normalMatrix * mesh.mNormals[i]).NormalizeSafe() : aiVector3D(0, 1, 0);
        ModelVertex v{};
        v.position[0] = -p.x;
        v.position[1] = p.y;
        v.position[2] = p.z;
        v.normal[0] = -n.x;
        v.normal[1] = n.y;
        v.normal[2] = n.z;
        if (mesh.HasTextureCoords(0)) {
            v.uv[0] = mesh.mTextureCoords[0][i].x;
            v.uv[1] = mesh.mTextureCoords[0][i].y;
        }
        if (mesh.HasVertexColors(0)) {
            const aiColor4D& c = mesh.mColors[0][i];
            v.color[0] = c.r;
            v.color[1] = c.g;
            v.color[2] = c.b;
            v.color[3] = c.a;
        } else {
            v.color[0] = v.color[1] = v.color[2] = v.color[3] = 1.0f;
        }
        out.vertices.push_back(v);
        Grow(out, v);
    }
    for (unsigned f = 0; f < mesh.mNumFaces; ++f) {
        const aiFace& face = mesh.mFaces[f];
        // Triangulation leaves points and lines as they are, so they are skipped here, though
        // their vertices have already been added and count towards the bounds.
        if (face.mNumIndices != 3) continue;
        out.indices.insert(out.indices.end(),
                           {base + face.mIndices[0], base + face.mIndices[2], base + face.mIndices[1]});
    }
}

void Walk(const aiScene& scene, const aiNode& node, const aiMatrix4x4& parent, ModelFile& file) {
    // Node transforms are relative to the parent; the product places a part where it sits in the
    // model, not at its own origin.
    const aiMatrix4x4 world = parent * node.mTransformation;
    // Only nodes with meshes become parts. A plain group passes its transform on but cannot be
    // named after '#', and a part does not include its children's triangles.
    if (node.mNumMeshes > 0) {
        ModelMesh part = EmptyMesh(node.mName.C_Str());
        for (unsigned i = 0; i < node.mNumMeshes; ++i) {
            const aiMesh& mesh = *scene.mMeshes[node.mMeshes[i]];
            Append(part, mesh, world);
            Append(file.whole, mesh, world);
        }
        file.parts.push_back(std::move(part));
    }
    for (unsigned c = 0; c < node.mNumChildren; ++c) Walk(scene, *node.mChildren[c], world, file);
}

}  // namespace

bool IsPrimitive(std::string_view mesh) {
    for (std::string_view known : {"Box", "Sphere", "Capsule", "Cylinder", "Plane", "Quad"}) {
        if (mesh == known) return true;
    }
    return false;
}

// Ignores everything from '#' on, so "cat.glb#Tail" passes. The match is case-sensitive, and a
// bare ".glb" fails because a name must precede the extension.
bool IsFileRef(std::string_view mesh) {
    const std::string_view file = mesh.substr(0, mesh.find('#'));
    auto endsWith = [file](std::string_view ext) {
        return file.size() > ext.size() && file.substr(file.size() - ext.size()) == ext;
    };
    return endsWith(".gltf") || endsWith(".glb");
}

ModelFile LoadFile(const std::string& absolutePath, const std::string& shownAs) {
    if (!std::filesystem::is_regular_file(absolutePath))
        throw ContentError("no model file at '" + shownAs + "'");
    // The importer owns the scene and frees it on return, so Walk has to copy out everything that
    // is kept.
    Assimp::Importer importer;
    const aiScene* scene = importer.ReadFile(
        absolutePath, aiProcess_Triangulate | aiProcess_GenSmoothNormals | aiProcess_JoinIdenticalVertices |
                          aiProcess_SortByPType);
    if (!scene || (scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE) || !scene->mRootNode) {
        throw ContentError("model file '" + shownAs + "' cannot be read: " + importer.GetErrorString());
    }
    ModelFile file;
    file.path = shownAs;
    file.whole = EmptyMesh("");
    Walk(*scene, *scene->mRootNode, aiMatrix4x4(), file);
    if (file.whole.indices.empty()) throw ContentError("model file '" + shownAs + "' holds no triangles");
    return file;
}

const ModelFile& Load(const std::string& path) {
    if (path.find("..") != std::string::npos) throw ContentError("model '" + path + "' leaves the assets folder");
    const std::string absolute = AssetsRoot() + "/" + path;
    Cache& cache = TheCache();
    // Held during the load as well, so two threads asking for one file parse it once, while
    // requests for other files wait. A load that throws stores nothing, and the next call tries
    // again.
    std::lock_guard lock(cache.mutex);
    auto it = cache.files.find(absolute);
    if (it != cache.files.end()) return *it->second;
    auto file = std::make_unique<ModelFile>(LoadFile(absolute, path));
    return *cache.files.emplace(absolute, std::move(file)).first->second;
}

const ModelMesh& Mesh(const std::string& ref) {
    // Without a '#', hash is npos and the substr below yields the whole reference.
    const size_t hash = ref.find('#');
    const ModelFile& file = Load(ref.substr(0, hash));
    if (hash == std::string::npos) return file.whole;
    const std::string part = ref.substr(hash + 1);
    if (const ModelMesh* m = file.Part(part)) return *m;
    // Lists the existing part names so that the error shows what could have been written.
    std::string known;
    for (const ModelMesh& p : file.parts) known += (known.empty() ? "" : ", ") + p.name;
    throw ContentError("model file '" + file.path + "' has no part '" + part + "' (it has " + known + ")");
}

// Calls Mesh only for its exceptions; success leaves the file cached. References without a model
// extension, primitives among them, pass unchecked.
void Validate(const std::string& ref) {
    if (IsFileRef(ref)) Mesh(ref);
}

}  // namespace models

}  // namespace engine
