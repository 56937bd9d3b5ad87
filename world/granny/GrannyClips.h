#pragma once

#include <vector>

#include "engine/object/Ref.h"

namespace engine {
class AudioClip;
}

// The granny's clips from the game's clip registry, and the music changes her chase makes.
namespace GrannyClips {
using Clips = std::vector<engine::Ref<engine::AudioClip>>;

engine::AudioClip* Attack();
const Clips& Hurt();
const Clips& Dialogues();
engine::AudioClip* AttackMusic();

// Chase music on, and back to the play music.
void PlayChaseMusic();
void PlayGameplayMusic();
}  // namespace GrannyClips
