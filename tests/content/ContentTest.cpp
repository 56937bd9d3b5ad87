/*
 * Loads the shipped content through the real engine, so a scene, template or data file that cannot
 * be read fails here under its own name. Scenes come from the project's list, the rest from a
 * search of the asset folders.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/object/Objects.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneManagerImpl.h"
#include "engine/scene/Template.h"
#include "support/Sandbox.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Lists paths as the asset database takes them, relative to assets and without extension:
// assets/data/a.json becomes "data/a".
std::vector<std::string> JsonFilesUnder(const std::string& folder) {
    std::vector<std::string> out;
    fs::path root = fs::path(HC_SOURCE_DIR) / "assets";
    // The directory iterator would throw on a missing folder; this gives an empty list.
    if (!fs::exists(root / folder)) return out;
    for (auto& e : fs::recursive_directory_iterator(root / folder)) {
        if (e.is_regular_file() && e.path().extension() == ".json") {
            out.push_back(fs::relative(e.path(), root).replace_extension("").generic_string());
        }
    }
    // Directory order is unspecified, so sorting keeps the test order the same everywhere.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

TEST(Content, EverySceneOfTheProjectLoads) {
    test::Sandbox sandbox;
    const auto& scenes = sandbox.engine().project().scenes();
    ASSERT_FALSE(scenes.empty());
    EXPECT_NE(sandbox.engine().project().FindScene(sandbox.engine().project().firstScene()), nullptr);
    for (const auto& s : scenes) {
        SCOPED_TRACE(s.name);
        EXPECT_NO_THROW(sandbox.engine().scenes().LoadNow(s.name));
        // A few frames let the scene's objects run, beyond merely loading.
        sandbox.Step(3);
    }
}

TEST(Content, EveryTemplateInstantiates) {
    test::Sandbox sandbox;
    for (const std::string& path : JsonFilesUnder("templates")) {
        SCOPED_TRACE(path);
        // Stays null if loading throws or yields another type, and the assertion below catches
        // both.
        Template* t = nullptr;
        EXPECT_NO_THROW(t = dynamic_cast<Template*>(sandbox.engine().assets().Load(path, TypeRegistry::Get().Find<Template>())));
        ASSERT_NE(t, nullptr);
        EXPECT_NE(Instantiate(t), nullptr);
    }
    sandbox.Step(2);
}

TEST(Content, EveryDataAssetLoads) {
    test::Sandbox sandbox;
    for (const char* folder : {"materials", "data", "CharactersData", "Quests", "controllers"}) {
        for (const std::string& path : JsonFilesUnder(folder)) {
            SCOPED_TRACE(path);
            EXPECT_NO_THROW(sandbox.engine().assets().Load(path, nullptr));
        }
    }
}
