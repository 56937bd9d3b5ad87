#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/events/KvEventManager.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManagerImpl.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/SdkModule.h"
#include "engine/ui/Button.h"
#include "framework/audio/KvClipsContainer.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "services/ads/Ads.h"
#include "services/economy/PlayerPrefManager.h"
#include "support/Sandbox.h"
#include "support/UiDriver.h"

namespace dressup_test {

using engine::SceneObject;

// Remembers every sound request.
struct SoundProbe : Korvane::Tools::Events::IKvEventListener<KvSoundManagerEvent> {
    SoundProbe() { Korvane::Tools::Events::KvEventManager::AddListener<KvSoundManagerEvent>(this); }
    ~SoundProbe() override {
        Korvane::Tools::Events::KvEventManager::RemoveListener<KvSoundManagerEvent>(this);
    }
    void OnKvEvent(KvSoundManagerEvent e) override { seen.push_back({e.Event, e.Clip.get()}); }
    int Count(KvSoundManagerEvents kind, const engine::AudioClip* clip) const {
        int n = 0;
        for (const auto& [k, c] : seen)
            if (k == kind && c == clip) ++n;
        return n;
    }
    int OneShots(const engine::AudioClip* clip) const {
        return Count(KvSoundManagerEvents::PlayOneShot, clip);
    }
    std::vector<std::pair<KvSoundManagerEvents, const engine::AudioClip*>> seen;
};

// The dress-up fixture project: run-long services from "First", then the scene under test. The
// shipped project's rig passes its own assets folder and boots its own way.
class DressupRig : public ::testing::Test {
protected:
    explicit DressupRig(const std::string& assets = "/tests/fixtures/dressup") : sandbox{Options(assets)} {}

    static engine::test::SandboxOptions Options(const std::string& assets) {
        engine::test::SandboxOptions options;
        options.assetsDir = std::string(HC_SOURCE_DIR) + assets;
        return options;
    }
    void SetUp() override {
        engine::Screen::SetResolution(1000, 1000);
        sandbox.engine().scenes().LoadNow("First");
        sandbox.Step();
    }
    void TearDown() override { engine::Log::SetEnabled(true); }

    // Loads a scene directly (no loading screen) and runs its first frame.
    void Open(const std::string& scene) {
        sandbox.engine().scenes().LoadNow(scene);
        sandbox.Step();
    }
    std::string ActiveScene() { return engine::SceneManager::GetActiveScene()->name(); }
    bool ReachScene(const std::string& name, std::vector<std::string>* passed = nullptr) {
        return sandbox.StepUntil([&] {
            const std::string now = ActiveScene();
            if (passed && (passed->empty() || passed->back() != now)) passed->push_back(now);
            return now == name;
        });
    }

    // Also inactive objects, below a root of the active scene (objects kept across loads may share
    // the root's name).
    static SceneObject* Find(const std::string& path) {
        const size_t slash = path.find('/');
        const std::string rootName = path.substr(0, slash);
        SceneObject* found = nullptr;
        for (SceneObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects()) {
            if (found || root->name() != rootName) continue;
            if (slash == std::string::npos) {
                found = root;
            } else if (engine::Transform* child = root->transform()->Find(path.substr(slash + 1))) {
                found = child->gameObject();
            }
        }
        if (!found) found = SceneObject::Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    static engine::Button& ButtonAt(const std::string& path) {
        return *Find(path)->GetComponent<engine::Button>();
    }
    bool Tap(const std::string& path) { return engine::test::Tap(sandbox, ButtonAt(path)); }

    static int ItemState(int pet, int type, int id) {
        return PlayerPrefManager::CurrentActiveItem(pet, type, id, false, 0);
    }
    static void SetItemState(int pet, int type, int id, int state) {
        PlayerPrefManager::CurrentActiveItem(pet, type, id, true, state);
    }
    static bool PetOwned(int pet) { return PlayerPrefManager::CurrentDogStatus(pet, false, 0) == 1; }

    // Rewarded videos through the real wrapper and the mediation stand-in.
    engine::sdk::AdMediation& Mediation() { return engine::SdkModule::Get().Mediation(); }
    bool PrepareVideo() {
        const auto& units = engine::SdkModule::Get().Context().Settings().mediation.adUnits;
        const std::string unit = units.at("rewarded");
        if (!sandbox.StepUntil([&] { return Mediation().IsInitialized(); })) return false;
        Ads::ins->InitializeRewardedAds();
        return sandbox.StepUntil([&] { return Mediation().IsReady(engine::sdk::AdFormat::Rewarded, unit); });
    }
    // Waits for a loaded video, taps the button that asks for it and plays the video to its end (with
    // its reward, unless the test control makes it fail); false when no video could be shown.
    bool WatchVideo(const std::string& buttonPath) {
        const std::string unit =
            engine::SdkModule::Get().Context().Settings().mediation.adUnits.at("rewarded");
        if (!sandbox.StepUntil([&] { return Mediation().IsReady(engine::sdk::AdFormat::Rewarded, unit); }))
            return false;
        if (!Tap(buttonPath)) return false;
        sandbox.Step(3);
        Mediation().CompleteShowing();
        sandbox.Step(3);
        return true;
    }

    engine::test::Sandbox sandbox;
    SoundProbe sounds;
};

}  // namespace dressup_test
