#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/prefs/Prefs.h"
#include "engine/scene/AssetDatabase.h"
#include "framework/characters/KvCharacterDataSo.h"
#include "framework/characters/KvCharacterManager.h"
#include "support/Sandbox.h"

namespace kvtest {

// The roster of tests/fixtures/characters: A (id 1; hats 1 and 2, the universal glasses), B (id 2,
// locked; the glasses and its own hat of id 1), C (id 3, no add-ons). Each Boot is a fresh start of
// the app with the stored text carried over.
class CharacterKit {
public:
    static std::string FixtureDir() { return std::string(HC_SOURCE_DIR) + "/tests/fixtures/characters"; }

    // Starts an engine (ending the previous one), lets `tweak` change the authored assets, stores
    // `storedText` when given, then creates the manager.
    KvCharacterManager* Boot(const std::function<void()>& tweak = {},
                             const std::string* storedText = nullptr) {
        sandbox.reset();
        sandbox =
            std::make_unique<engine::test::Sandbox>(engine::test::SandboxOptions{.assetsDir = FixtureDir()});
        if (tweak) tweak();
        if (storedText) engine::Prefs::SetString("KvAllCharactersData", *storedText);
        return KvCharacterManager::Instance();
    }

    // A restart that keeps the stored roster.
    KvCharacterManager* Restart(const std::function<void()>& tweak = {}) {
        const std::string stored = KvCharacterManager::CharactersData();
        return Boot(tweak, &stored);
    }

    static KvCharacterDataSo* Character(const std::string& name) {
        return engine::Resources::Load<KvCharacterDataSo>("CharactersData/" + name);
    }
    static KvCharacterAddonSo* Addon(const std::string& name) {
        return engine::Resources::Load<KvCharacterAddonSo>("CharactersData/Addons/" + name);
    }
    static KvCharacterDataSo* A() { return Character("A_Runner"); }
    static KvCharacterDataSo* B() { return Character("B_Jumper"); }
    static KvCharacterDataSo* C() { return Character("C_Sleeper"); }

    std::unique_ptr<engine::test::Sandbox> sandbox;
};

}  // namespace kvtest
