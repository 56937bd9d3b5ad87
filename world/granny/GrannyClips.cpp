/*
 * Forwards clip lookups to the clip registries and turns the two music changes into sound manager
 * events.
 */
#include "world/granny/GrannyClips.h"

#include "engine/audio/AudioClip.h"
#include "framework/audio/KvClipsContainer.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "services/game/ClipsContainer.h"

namespace GrannyClips {

engine::AudioClip* Attack() {
    return ClipsContainer::GrannyAttack();
}

const Clips& Hurt() {
    return ClipsContainer::GrannyHurt();
}

const Clips& Dialogues() {
    return ClipsContainer::GrannyDialogues();
}

engine::AudioClip* AttackMusic() {
    return ClipsContainer::GrannyAttackMusic();
}

void PlayChaseMusic() {
    // The chase track comes from the game's own registry, while the normal track below comes from
    // the framework's KvClipsContainer.
    KvSoundManagerEvent::ChangeBgMusic(AttackMusic());
}

void PlayGameplayMusic() {
    KvSoundManagerEvent::ChangeBgMusic(KvClipsContainer::GameplayMusic());
}

}  // namespace GrannyClips
