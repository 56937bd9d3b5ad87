#pragma once

#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/AssetDatabase.h"
#include "framework/characters/KvCharacterAddonSo.h"
#include "framework/characters/KvCharacterDataSo.h"
#include "framework/characters/KvCharacterManager.h"
#include "support/Sandbox.h"

namespace kvtest {

// The roster of tests/framework/characters/wardrobe: A (id 1, selected; hats 0 and 3, hair, a tee and
// a full overall, legs) and B (id 2, locked; a hat, a full overall, legs, glasses).
class WardrobeKit {
public:
    static std::string AssetsDir() {
        return std::string(HC_SOURCE_DIR) + "/tests/framework/characters/wardrobe";
    }

    // A fresh engine with the manager created, then `sceneJson` loaded.
    KvCharacterManager* Boot(const std::string& sceneJson) {
        sandbox.reset();
        engine::Screen::SetResolution(800, 600);
        sandbox =
            std::make_unique<engine::test::Sandbox>(engine::test::SandboxOptions{.assetsDir = AssetsDir()});
        KvCharacterManager* manager = KvCharacterManager::Instance();
        sandbox->LoadSceneJson(sceneJson, "Wardrobe");
        sandbox->Step(2);
        return manager;
    }

    static KvCharacterDataSo* A() { return engine::Resources::Load<KvCharacterDataSo>("CharactersData/A"); }
    static KvCharacterDataSo* B() { return engine::Resources::Load<KvCharacterDataSo>("CharactersData/B"); }
    static KvCharacterAddonSo* Addon(const std::string& name) {
        return engine::Resources::Load<KvCharacterAddonSo>("CharactersData/Addons/" + name);
    }
    static bool Shown(const std::string& path) {
        engine::SceneObject* obj = engine::SceneObject::Find(path);
        return obj && obj->activeInHierarchy();
    }

    std::unique_ptr<engine::test::Sandbox> sandbox;
};

}  // namespace kvtest
