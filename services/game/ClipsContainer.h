#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/audio/KvClipsContainer.h"

// The game's own clips, read through static getters from the registered container (the first that
// woke). The registered container must be this class; getters return no clip before one woke.
class ClipsContainer : public KvClipsContainer {
public:
    using Clips = std::vector<engine::Ref<engine::AudioClip>>;

    static void Reflect(engine::TypeBuilder<ClipsContainer>& r);

    // The registered container as the game's class, or null when none woke; fails
    // (std::logic_error) when the framework's class was registered instead.
    static ClipsContainer* Instance();

    static engine::AudioClip* CatAttack();
    static engine::AudioClip* CarPick();
    static engine::AudioClip* CatDrop();
    static engine::AudioClip* CatThrow();
    static engine::AudioClip* CatSpeak();
    static engine::AudioClip* TaskUpdate();
    static engine::AudioClip* TaskComplete();
    static const Clips& GrannyDialogues();
    static const Clips& GrannyHurt();
    static engine::AudioClip* GrannyAttackMusic();
    static engine::AudioClip* GrannyAttack();
    static engine::AudioClip* BalloonPop();
    static engine::AudioClip* ObjectBreak();

    engine::Ref<engine::AudioClip> catAttack;
    engine::Ref<engine::AudioClip> carPick;
    engine::Ref<engine::AudioClip> catDrop;
    engine::Ref<engine::AudioClip> catThrow;
    engine::Ref<engine::AudioClip> catSpeak;
    engine::Ref<engine::AudioClip> taskUpdate;
    engine::Ref<engine::AudioClip> taskComplete;
    Clips grannyDialogues;
    Clips grannyHurt;
    engine::Ref<engine::AudioClip> grannyAttackMusic;
    engine::Ref<engine::AudioClip> grannyAttack;
    engine::Ref<engine::AudioClip> balloonPop;
    engine::Ref<engine::AudioClip> objectBreak;

private:
    static engine::AudioClip* Read(engine::Ref<engine::AudioClip> ClipsContainer::*clip);
    static const Clips& ReadAll(Clips ClipsContainer::*clips);
};
