/*
 * Checks the mesh references in the shipped play scene against the model files they name. The
 * tests search the scene held by the ShippedPlayScene fixture, read the mesh text of each
 * MeshRenderer they want, and either compare it with an expected reference or hand it to
 * models::Mesh to load the geometry. A reference is a file followed by # and a part, or the file
 * alone, as with the pan.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/SkinnedMesh.h"
#include "engine/model/ModelLibrary.h"
#include "engine/object/Objects.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "support/ShippedPlayScene.h"

using namespace engine;

namespace {

class ShippedModelsTest : public test::ShippedPlayScene {};

}  // namespace

TEST_F(ShippedModelsTest, EveryModelTheHouseNamesHasItsPart) {
    int fromFiles = 0;
    for (MeshRenderer* r : FindObjectsOfType<MeshRenderer>()) {
        // Renderers whose mesh is not a file reference are passed over and not counted.
        if (!models::IsFileRef(r->mesh)) continue;
        SCOPED_TRACE(r->gameObject()->name() + " " + r->mesh);
        EXPECT_NO_THROW(models::Mesh(r->mesh));
        ++fromFiles;
    }
    // Keeps the loop from passing with little or nothing checked: 20 references fail, 21 pass.
    EXPECT_GT(fromFiles, 20) << "the granny, the cat's leg, the furniture and the windows come from files";
}

TEST_F(ShippedModelsTest, TheGrannyAndTheCatShowTheirModels) {
    const std::pair<const char*, const char*> expected[] = {
        {"Granny/Hips/Dress", "models/granny.gltf#Torso"}, {"Granny/Hips/Legs/Stockings", "models/granny.gltf#Legs"},
        {"Granny/Hips/Head/Face", "models/granny.gltf#Head"}, {"Granny/Hips/Head/Bun", "models/granny.gltf#Hair"},
        {"Granny/FryPan", "models/pan.gltf"}, {"Cat/Camera/Leg", "models/cat.gltf#Leg"}};
    for (const auto& [path, mesh] : expected) {
        SCOPED_TRACE(path);
        SceneObject* o = Find(path);
        // Fatal because o is dereferenced next; it also ends the test, so later rows go unchecked.
        ASSERT_NE(o, nullptr);
        auto* r = o->GetComponent<MeshRenderer>();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->mesh, mesh);
    }
}

TEST_F(ShippedModelsTest, FurnitureKeepsItsBoxColliderAndShowsItsModelOnAChild) {
    for (const char* name : {"Sofa", "CoffeeTable", "Bookshelf", "TvStand", "Fridge", "KitchenCounter", "DiningTable",
                             "Bed", "Wardrobe", "Bathtub", "Cabinet"}) {
        SCOPED_TRACE(name);
        SceneObject* piece = Find(std::string("House/") + name);
        ASSERT_NE(piece, nullptr);
        auto* box = piece->GetComponent<BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->size(), Vector3(1, 1, 1)) << "a unit box scaled to the piece, as before";
        Transform* model = piece->transform()->Find("Model");
        ASSERT_NE(model, nullptr);
        auto* r = model->gameObject()->GetComponent<MeshRenderer>();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->mesh, std::string("models/furniture.gltf#") + name);
        const ModelMesh& m = models::Mesh(r->mesh);
        // With a unit box, the local scale is the collider's size. A scale.x of 2 accepts model
        // widths from 1.88 to 2.12, while a scale.y of 1 accepts any height above 0.95.
        const Vector3 size = piece->transform()->localScale();
        EXPECT_NEAR(m.boundsMax.x - m.boundsMin.x, size.x, 0.12f) << "the model is as wide as its collider";
        EXPECT_GT(m.boundsMax.y - m.boundsMin.y, size.y - 0.05f) << "a headboard or a vase may stand above it";
        EXPECT_NEAR(m.boundsMax.z - m.boundsMin.z, size.z, 0.12f);
    }
}
