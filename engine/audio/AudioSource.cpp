/*
 * Plays clips through the audio module while keeping its own clock, so the playing state and
 * position are known even when there is no voice. The state lies in two times: a negative
 * startedAt_ means stopped, and a non-negative pausedAt_ means paused. One-shots bypass that state
 * and cannot be stopped or paused from here.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/object/Objects.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

namespace {
AudioModule& Audio() {
    return Engine::Current().Module<AudioModule>();
}
double Now() {
    return Time::realtimeSinceStartupAsDouble();
}
}  // namespace

void AudioSource::Reflect(TypeBuilder<AudioSource>& r) {
    r.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

void AudioSource::OnCreate() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Play() {
    // Restarting ends the previous voice first; otherwise its id would be overwritten and it could
    // no longer be stopped.
    Stop();
    if (!clip || !isActiveAndEnabled()) return;
    startedAt_ = Now();
    pausedAt_ = -1.0;
    voice_ = Audio().Play(*clip, mute ? 0.0f : volume, pitch, loop, false);
}

void AudioSource::Stop() {
    // Audio() throws when no engine is running, so that is checked before the voice is touched.
    if (voice_ >= 0 && Engine::HasCurrent()) Audio().Stop(voice_);
    voice_ = -1;
    startedAt_ = -1.0;
    pausedAt_ = -1.0;
}

void AudioSource::Pause() {
    if (startedAt_ < 0.0 || pausedAt_ >= 0.0) return;
    pausedAt_ = Now();
    Audio().Pause(voice_, true);
}

void AudioSource::UnPause() {
    if (pausedAt_ < 0.0) return;
    // Moves the start forward by the length of the pause. Started at 10, paused at 12 and resumed
    // at 15, the start becomes 13 and the position is still 2.
    startedAt_ += Now() - pausedAt_;
    pausedAt_ = -1.0;
    Audio().Pause(voice_, false);
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    Audio().Play(*oneShot, mute ? 0.0f : volume * volumeScale, pitch, false, true);
}

void AudioSource::SetVolume(float value) {
    volume = value;
    if (voice_ >= 0 && Engine::HasCurrent()) Audio().SetVolume(voice_, mute ? 0.0f : volume);
}

float AudioSource::time() const {
    if (startedAt_ < 0.0) return 0.0f;
    double end = pausedAt_ >= 0.0 ? pausedAt_ : Now();
    double t = (end - startedAt_) * pitch;
    if (loop && clip && clip->length > 0.0f) t = std::fmod(t, clip->length);
    return static_cast<float>(t);
}

bool AudioSource::isPlaying() const {
    if (startedAt_ < 0.0 || pausedAt_ >= 0.0 || !clip) return false;
    if (loop) return true;
    // Pitch scales elapsed time, so a 3-second clip at pitch 2 ends after 1.5 real seconds.
    return (Now() - startedAt_) * pitch < clip->length;
}

void AudioSource::PlayClipAtPoint(AudioClip* clip, Vector3 point, float volume) {
    if (!clip) return;
    SceneObject* obj = SceneObject::Create("One shot audio");
    obj->transform()->SetPosition(point);
    auto* source = obj->AddComponent<AudioSource>();
    source->spatialBlend = 1.0f;
    source->volume = volume;
    source->clip = clip;
    // The clip is assigned after AddComponent, so playOnAwake finds none during that call and this
    // starts the sound.
    source->Play();
    Destroy(obj, clip->length + 0.05f);
}

HC_REGISTER_TYPE(AudioSource, Behaviour)

}  // namespace engine
