#pragma once

namespace engine {
class AudioClip;
}

// The game's clips that props play, from the game's clip registry once it is part of the build.
namespace PropClips {
engine::AudioClip* BalloonPop();
engine::AudioClip* ObjectBreak();
}  // namespace PropClips
