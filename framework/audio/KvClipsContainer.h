#pragma once

#include "core/base/KvRunStatics.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

// The registry of the common interface clips. The first container to wake serves every getter for
// the whole run, so it belongs on an object kept across scene loads; later containers never replace
// it. The getters return no clip before any container has woken or after the registered one is gone.
class KvClipsContainer : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<KvClipsContainer>& r);

    void OnCreate() override;

    static engine::AudioClip* MenuMusic();
    static engine::AudioClip* GameplayMusic();
    static engine::AudioClip* ClickButton();
    static engine::AudioClip* ClickPlayButton();
    static engine::AudioClip* ClickInSettings();
    static engine::AudioClip* ClickAdButton();
    static engine::AudioClip* PanelAppear();
    static engine::AudioClip* PanelDisappear();

    engine::Ref<engine::AudioClip> menuMusic;
    engine::Ref<engine::AudioClip> gameplayMusic;
    engine::Ref<engine::AudioClip> clickButton;
    engine::Ref<engine::AudioClip> clickPlayButton;
    engine::Ref<engine::AudioClip> clickInSettings;
    engine::Ref<engine::AudioClip> clickAdButton;
    engine::Ref<engine::AudioClip> panelAppear;
    engine::Ref<engine::AudioClip> panelDisappear;

protected:
    static KvClipsContainer* KvInstance() { return _kvInstance.get(); }

private:
    static engine::AudioClip* Read(engine::Ref<engine::AudioClip> KvClipsContainer::*clip);

    static inline engine::Ref<KvClipsContainer> _kvInstance;
    // Set with the first registration and never cleared: a destroyed container is not replaced.
    static inline bool _registered = false;
    static inline const KvRunStatics::Entry _runReset{[] {
        _registered = false;
        _kvInstance.Reset();
    }};
};
