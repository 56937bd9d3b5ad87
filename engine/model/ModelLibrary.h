#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// One vertex of a mesh read from a model file, already in the engine's left-handed space.
struct ModelVertex {
    float position[3];
    float normal[3];
    float uv[2];
    float color[4];  // the file's vertex colour (white when it has none), multiplied by the material's
};

// Triangles wound like the primitive meshes: the plain cross product (b - a) x (c - a) of every
// triangle points out of the surface.
struct ModelMesh {
    std::string name;
    std::vector<ModelVertex> vertices;
    std::vector<uint32_t> indices;
    Vector3 boundsMin;
    Vector3 boundsMax;
};

// A model file: its named parts (one per glTF node that holds a mesh, in the node's place in the
// file) and all of them together.
struct ModelFile {
    std::string path;
    std::vector<ModelMesh> parts;
    ModelMesh whole;
    const ModelMesh* Part(std::string_view name) const;
};

// Meshes from files: a renderer's "mesh" is either a primitive name ("Box", "Sphere", ...) or a model
// file under the assets folder, "models/granny.gltf" for the whole file or "models/granny.gltf#Head"
// for one part of it. Files are read once (through assimp) and kept for the process.
namespace models {

bool IsPrimitive(std::string_view mesh);
// True for a name of a ".gltf" or ".glb" file, with or without a "#Part". Any other name is a
// primitive's, an unknown one drawing as the box as it always has.
bool IsFileRef(std::string_view mesh);

// The file at `path` (relative to the assets folder). Throws ContentError naming the file when it is
// missing, unreadable or holds no mesh.
const ModelFile& Load(const std::string& path);
// Reads `absolutePath` as a model, without the cache. Throws ContentError naming the file.
ModelFile LoadFile(const std::string& absolutePath, const std::string& shownAs);
// The mesh a renderer's "mesh" field names. Throws ContentError naming the file (and part).
const ModelMesh& Mesh(const std::string& ref);
// Checks a renderer's "mesh" field: nothing for primitives and empty names, Mesh() for files.
void Validate(const std::string& ref);

}  // namespace models

}  // namespace engine
