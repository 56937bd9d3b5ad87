/*
 * Plays clips on a fixed set of SDL_mixer channels and gives the caller voice numbers instead of
 * channel numbers. Play fetches or converts the clip's chunk, starts it on a free channel and
 * records the new voice in voiceOnChannel_. Stop, Pause and SetVolume look the voice up there
 * first and do nothing when the channel has since gone to another sound.
 */
#include "engine/desktop/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "engine/audio/AudioClip.h"

namespace engine {

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::string& error) {
    std::unique_ptr<MixerAudioDevice> d(new MixerAudioDevice());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio: ") + SDL_GetError();
        return nullptr;
    }
    // Marked before the next step can fail, so the destructor still shuts the audio subsystem
    // down.
    d->started_ = true;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = std::string("no audio device: ") + Mix_GetError();
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may have opened with another rate or channel count than requested, and clips must
    // be converted to what it really uses. A frequency_ above 0 also tells the destructor that the
    // mixer is open.
    Mix_QuerySpec(&frequency, &format, &channels);
    d->frequency_ = frequency;
    d->format_ = format;
    d->channels_ = channels;
    Mix_AllocateChannels(kChannels);
    d->voiceOnChannel_.assign(kChannels, -1);
    return d;
}

MixerAudioDevice::~MixerAudioDevice() {
    if (frequency_ > 0) {
        // Channels stop before their chunks are freed, and chunks are freed while the mixer is
        // still open. Null entries for unplayable clips pass through Mix_FreeChunk without effect.
        Mix_HaltChannel(-1);
        for (auto& [id, chunk] : chunks_) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
    }
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioDevice::ChunkFor(const AudioClip& clip) {
    if (auto it = chunks_.find(clip.id()); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (!clip.samples.empty() && clip.channels > 0 && clip.frequency > 0) {
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.channels), clip.frequency, format_,
                              static_cast<Uint8>(channels_), frequency_) >= 0) {
            // Length in bytes, not samples. Conversion happens in place, so the buffer is len_mult
            // times larger: 1000 mono samples take 2000 bytes and need 4000 as stereo at the same
            // rate.
            cvt.len = static_cast<int>(clip.samples.size() * sizeof(int16_t));
            cvt.buf = static_cast<Uint8*>(
                SDL_malloc(static_cast<size_t>(cvt.len) * static_cast<size_t>(cvt.len_mult)));
            if (cvt.buf) {
                std::memcpy(cvt.buf, clip.samples.data(), static_cast<size_t>(cvt.len));
                if (cvt.needed == 0 || SDL_ConvertAudio(&cvt) == 0) {
                    chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
                    // Gives the buffer to the chunk, so Mix_FreeChunk releases both; that is why
                    // both come from SDL_malloc.
                    chunk->allocated = 1;
                    chunk->abuf = cvt.buf;
                    // len_cvt is only filled in by a conversion; when none was needed the source
                    // length stands.
                    chunk->alen = static_cast<Uint32>(cvt.needed ? cvt.len_cvt : cvt.len);
                    chunk->volume = MIX_MAX_VOLUME;
                } else {
                    SDL_free(cvt.buf);
                }
            }
        }
    }
    // Clips known only by their length have nothing to play; remembered so they are not retried.
    chunks_[clip.id()] = chunk;
    return chunk;
}

int MixerAudioDevice::Play(const AudioClip& clip, float volume, float /*pitch*/, bool loop) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return -1;
    // The first -1 picks a free channel, and the call fails when all are busy. A loop count of -1
    // repeats without end, 0 plays once.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return -1;
    Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    // Generation 1 on channel 5 gives 1 * 32 + 5 = 37, and 37 % 32 leads back to channel 5.
    int voice = nextGeneration_++ * kChannels + channel;
    // Starting over here keeps voice numbers near 2^29 at most, well inside an int.
    if (nextGeneration_ > (1 << 24)) nextGeneration_ = 1;
    voiceOnChannel_[static_cast<size_t>(channel)] = voice;
    return voice;
}

int MixerAudioDevice::ChannelOf(int voice) const {
    if (voice < 0) return -1;
    int channel = voice % kChannels;
    // A sound that ended by itself still matches until its channel is reused or stopped.
    return voiceOnChannel_[static_cast<size_t>(channel)] == voice ? channel : -1;
}

void MixerAudioDevice::Stop(int voice) {
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    voiceOnChannel_[static_cast<size_t>(channel)] = -1;
}

void MixerAudioDevice::Pause(int voice, bool paused) {
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    if (paused) {
        Mix_Pause(channel);
    } else {
        Mix_Resume(channel);
    }
}

void MixerAudioDevice::SetVolume(int voice, float volume) {
    int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace engine
