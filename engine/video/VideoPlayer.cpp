/*
 * Keeps a playback clock and supplies the picture for it on demand. OnUpdate only moves the time;
 * CurrentFrame opens the decoder when first needed and asks it for the picture at that time. Two
 * clip references are tracked apart, one for the clock and one for the decoder, so each notices a
 * changed clip by itself.
 */
#include "engine/video/VideoPlayer.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Reflect(TypeBuilder<VideoPlayer>& r) {
    r.Field("clip", &VideoPlayer::clip)
        .Field("isLooping", &VideoPlayer::isLooping)
        .Field("playOnAwake", &VideoPlayer::playOnAwake)
        .Field("playbackSpeed", &VideoPlayer::playbackSpeed)
        .Method("Play", &VideoPlayer::Play)
        .Method("Pause", &VideoPlayer::Pause)
        .Method("Stop", &VideoPlayer::Stop);
}

void VideoPlayer::OnEnable() {
    BindRenderer(true);
    if (playOnAwake) Play();
}

void VideoPlayer::OnDisable() {
    Stop();
    BindRenderer(false);
}

void VideoPlayer::BindRenderer(bool bind) {
    Renderer* renderer = GetComponent<Renderer>();
    if (!renderer) return;
    static const int kMainTex = Shader::PropertyToID("_MainTex");
    MaterialPropertyBlock block;
    // Reads the current block first, so other properties set on the renderer survive the write.
    renderer->GetPropertyBlock(block);
    block.SetTexture(kMainTex, bind ? DynamicTextureName(*gameObject()) : std::string());
    renderer->SetPropertyBlock(block);
}

void VideoPlayer::Play() {
    if (playing_ && playingClip_.get() == clip.get()) return;
    // The same clip keeps its time, so Play after Pause resumes where it stopped.
    if (playingClip_.get() != clip.get()) time_ = 0.0;
    playingClip_ = clip;
    playing_ = clip.alive();
}

void VideoPlayer::Pause() { playing_ = false; }

void VideoPlayer::Stop() {
    playing_ = false;
    time_ = 0.0;
}

void VideoPlayer::PlayClip(VideoClip* next) {
    clip = next;
    Stop();
    Play();
}

void VideoPlayer::OnUpdate() {
    if (!playing_) return;
    if (playingClip_.get() != clip.get()) {
        // The clip was swapped under a running player: start the new one.
        playing_ = false;
        Play();
        if (!playing_) return;
    }
    time_ += static_cast<double>(Time::deltaTime()) * playbackSpeed;
    const double len = length();
    // A length of 0 means unknown, so the clock runs on without looping or stopping.
    if (len <= 0.0 || time_ < len) return;
    if (isLooping) {
        // Keeps the overshoot: with a length of 10, a time of 10.03 becomes 0.03.
        time_ = std::fmod(time_, len);
    } else {
        playing_ = false;
        time_ = len;
    }
}

const ImageFrame* VideoPlayer::CurrentFrame() {
    if (!clip || !isActiveAndEnabled()) return nullptr;
    if (decoderClip_.get() != clip.get()) {
        std::string error;
        decoder_ = VideoDecoder::Open(clip->file, &error);
        // Recorded even when opening fails, so a bad file is tried and logged once, not on each
        // draw.
        decoderClip_ = clip;
        if (!decoder_) Log::Warn("video player on '" + gameObject()->name() + "': " + error);
    }
    if (!decoder_ || !decoder_->FrameAt(time_, frame_)) return nullptr;
    return &frame_;
}

HC_REGISTER_TYPE(VideoPlayer, Behaviour)

}  // namespace engine
