/*
 * Loads glTF files, both the shipped ones and small ones written to a scratch folder, and checks
 * the meshes and the errors that come back. LoadFile reads a path on disk and uses a second name
 * for messages, while Load, Mesh and Validate take asset names, with "#" choosing a part of a
 * file. Faulty content is expected as a ContentError that names the file, also when a scene refers
 * to it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/data/DataNode.h"
#include "engine/model/ModelLibrary.h"
#include "engine/render/Renderer.h"
#include "support/Sandbox.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Built from the source folder, so the tests find the assets whatever the working directory is.
const fs::path kAssets = fs::path(HC_SOURCE_DIR) / "assets";

// A scratch folder of the test's own, removed at the end.
class ScratchDir {
public:
    // The process id keeps test processes running side by side out of each other's folder. Within
    // one process the name repeats, so two of these must not be alive at once.
    ScratchDir() : path_(fs::temp_directory_path() / ("hc_models_" + std::to_string(::getpid()))) {
        fs::create_directories(path_);
    }
    ~ScratchDir() { fs::remove_all(path_); }
    // The stream is a temporary that closes at the end of its statement, so the file is complete
    // before its path is returned. Binary mode keeps the buffer's bytes unchanged.
    fs::path Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path_ / name, std::ios::binary) << bytes;
        return path_ / name;
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// One quad, 2 m wide and 1 m tall, its glTF +X edge at x = 1.5, in a node named "Panel".
std::string QuadGltf(ScratchDir& dir) {
    const float positions[] = {0.5f, 0, 0, 1.5f, 0, 0, 1.5f, 1, 0, 0.5f, 1, 0};
    const float normals[] = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1};
    const uint16_t indices[] = {0, 1, 2, 0, 2, 3};
    // Sized to match the JSON below: 4 positions of 12 bytes are 48, the normals are another 48,
    // and 6 indices of 2 bytes are 12, together 108. The views start at 0, 48 and 96, so changing
    // an array means changing those numbers too.
    std::string bin(sizeof positions + sizeof normals + sizeof indices, '\0');
    std::memcpy(bin.data(), positions, sizeof positions);
    std::memcpy(bin.data() + sizeof positions, normals, sizeof normals);
    std::memcpy(bin.data() + sizeof positions + sizeof normals, indices, sizeof indices);
    dir.Write("quad.bin", bin);
    return R"({"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
      "nodes": [{"name": "Panel", "mesh": 0}],
      "meshes": [{"name": "Panel", "primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1}, "indices": 2}]}],
      "buffers": [{"uri": "quad.bin", "byteLength": 108}],
      "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 48}, {"buffer": 0, "byteOffset": 48, "byteLength": 48},
                      {"buffer": 0, "byteOffset": 96, "byteLength": 12}],
      "accessors": [{"bufferView": 0, "componentType": 5126, "count": 4, "type": "VEC3", "min": [0.5, 0, 0], "max": [1.5, 1, 0]},
                    {"bufferView": 1, "componentType": 5126, "count": 4, "type": "VEC3"},
                    {"bufferView": 2, "componentType": 5123, "count": 6, "type": "SCALAR"}]})";
}

}  // namespace

TEST(ModelLibrary, EveryShippedModelFileLoads) {
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(kAssets / "models")) {
        const auto ext = e.path().extension();
        if (e.is_regular_file() && (ext == ".gltf" || ext == ".glb")) files.push_back(e.path());
    }
    // Without this check an empty or moved folder would let the loop below pass without testing
    // anything.
    ASSERT_FALSE(files.empty()) << "no model files under assets/models";
    for (const fs::path& f : files) {
        const std::string shown = fs::relative(f, kAssets).generic_string();
        // Caught for each file, so one broken model is reported by name and the rest are still
        // checked.
        try {
            ModelFile m = models::LoadFile(f.string(), shown);
            EXPECT_FALSE(m.parts.empty()) << shown << " has no parts";
            EXPECT_GT(m.whole.indices.size(), 0u) << shown;
            for (const ModelMesh& p : m.parts) EXPECT_FALSE(p.name.empty()) << shown << " has an unnamed part";
        } catch (const ContentError& e) {
            ADD_FAILURE() << shown << ": " << e.what();
        }
    }
}

TEST(ModelLibrary, BoundsVertexCountAndPartsComeThrough) {
    ScratchDir dir;
    // The argument is evaluated first, so quad.bin is already in the folder when quad.gltf is
    // written. The JSON names the buffer relative to itself, so both files must lie side by side.
    const fs::path file = dir.Write("quad.gltf", QuadGltf(dir));
    ModelFile m = models::LoadFile(file.string(), "quad.gltf");
    ASSERT_EQ(m.parts.size(), 1u);
    EXPECT_EQ(m.parts[0].name, "Panel");
    EXPECT_EQ(m.whole.vertices.size(), 4u);
    EXPECT_EQ(m.whole.indices.size(), 6u);
    // glTF's +X is the engine's -X: the file's right-handed space is mirrored into the left-handed one.
    EXPECT_FLOAT_EQ(m.whole.boundsMin.x, -1.5f);
    // Negating x also swaps the ends: the file's 0.5 to 1.5 becomes -1.5 to -0.5, so the bounds
    // have to be taken after mirroring.
    EXPECT_FLOAT_EQ(m.whole.boundsMax.x, -0.5f);
    EXPECT_FLOAT_EQ(m.whole.boundsMin.y, 0.0f);
    EXPECT_FLOAT_EQ(m.whole.boundsMax.y, 1.0f);
    // Wound like the primitives: the plain cross product points along the normal (+Z here).
    const auto& v = m.whole.vertices;
    const auto& i = m.whole.indices;
    auto at = [&](uint32_t k) { return Vector3(v[k].position[0], v[k].position[1], v[k].position[2]); };
    // Mirroring alone would turn the triangles over. The first one has edges (1, 0, 0) and (1, 1,
    // 0), whose cross product has z = 1; with x negated it becomes -1. A positive z here shows
    // that the index order was turned round as well.
    Vector3 cross = Vector3::Cross(at(i[1]) - at(i[0]), at(i[2]) - at(i[0]));
    EXPECT_GT(cross.z, 0.0f);
    EXPECT_FLOAT_EQ(v[0].normal[2], 1.0f);
    EXPECT_FLOAT_EQ(v[0].color[0], 1.0f) << "no vertex colours read as white";
}

TEST(ModelLibrary, ShippedGrannyHasHerParts) {
    test::Sandbox sandbox;
    const ModelFile& granny = models::Load("models/granny.gltf");
    for (const char* part : {"Torso", "Legs", "Head", "Hair"}) {
        SCOPED_TRACE(part);
        const ModelMesh* p = granny.Part(part);
        ASSERT_NE(p, nullptr);
        EXPECT_GT(p->vertices.size(), 24u);
    }
    // Comparing addresses shows that the second call returns the same object rather than an equal
    // copy, so the earlier reference is still good.
    EXPECT_EQ(&models::Load("models/granny.gltf"), &granny) << "a file is read once";
    const ModelMesh& sofa = models::Mesh("models/furniture.gltf#Sofa");
    EXPECT_NEAR(sofa.boundsMax.x - sofa.boundsMin.x, 3.0f, 0.05f) << "the sofa is as wide as its collider";
    EXPECT_NEAR(sofa.boundsMax.y - sofa.boundsMin.y, 0.8f, 0.05f);
}

TEST(ModelLibrary, BrokenOrMissingFileIsAContentErrorNamingIt) {
    ScratchDir dir;
    // The text stops in the middle of an object, so parsing itself must fail. The error has to
    // carry the name passed as second argument, not the scratch path.
    const fs::path broken = dir.Write("broken.gltf", R"({"asset": {"version": "2.0"}, "meshes": [{)");
    try {
        models::LoadFile(broken.string(), "models/broken.gltf");
        FAIL() << "a broken file loaded";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("models/broken.gltf"), std::string::npos) << e.what();
    }
    EXPECT_THROW(models::Mesh("models/no_such_model.gltf"), ContentError);
    // The file exists here and only the part is missing, which must be an error too rather than an
    // empty mesh.
    EXPECT_THROW(models::Mesh("models/granny.gltf#NoSuchPart"), ContentError);
    EXPECT_NO_THROW(models::Validate("Capsule"));
    EXPECT_NO_THROW(models::Validate("granny_body")) << "not a file name: drawn as the box, as before";
    // A bare name is no file reference, whereas a model file's extension makes it one, with or
    // without a part after it.
    EXPECT_FALSE(models::IsFileRef("Box"));
    EXPECT_TRUE(models::IsFileRef("models/granny.gltf#Head"));
    EXPECT_TRUE(models::IsFileRef("models/thing.glb"));
    EXPECT_NO_THROW(models::Validate(""));
}

TEST(ModelLibrary, SceneNamingAMissingModelDoesNotLoad) {
    test::Sandbox sandbox;
    try {
        // The missing model must already stop the load, so that a wrong name shows up then and not
        // when the object is first drawn.
        sandbox.LoadSceneJson(R"({"objects": [{"name": "Thing", "components": [
            {"type": "MeshRenderer", "mesh": "models/missing_thing.gltf"}]}]})");
        FAIL() << "the scene loaded";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("models/missing_thing.gltf"), std::string::npos) << e.what();
    }
    // Primitive names keep working, and a model part is accepted.
    sandbox.LoadSceneJson(R"({"objects": [{"name": "Thing", "components": [
        {"type": "MeshRenderer", "mesh": "Sphere"}]}, {"name": "Pan", "components": [
        {"type": "MeshRenderer", "mesh": "models/granny.gltf#Head"}]}]})",
                          "Test2");
    // The component keeps the name as the scene wrote it, including the part after "#".
    EXPECT_EQ(SceneObject::Find("Thing")->GetComponent<MeshRenderer>()->mesh, "Sphere");
    EXPECT_EQ(SceneObject::Find("Pan")->GetComponent<MeshRenderer>()->mesh, "models/granny.gltf#Head");
}
