#pragma once

#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/DynamicTexture.h"
#include "engine/video/VideoClip.h"

namespace engine {

class VideoDecoder;

// Plays a video clip on the renderer of its own object (its "_MainTex"). The clock runs in game
// time, so a stopped game stops the picture too; pictures are decoded only when the renderer is
// drawn, so a headless run keeps time without decoding.
class VideoPlayer : public Behaviour, public IDynamicTexture {
public:
    Ref<VideoClip> clip;
    bool isLooping = true;
    bool playOnAwake = true;
    float playbackSpeed = 1.0f;

    VideoPlayer();
    ~VideoPlayer() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    // Starts the clip from its start unless it is already playing; a changed `clip` starts over.
    void Play();
    void Pause();
    // Stops and goes back to the start.
    void Stop();
    // Switches to `next` and plays it from its start.
    void PlayClip(VideoClip* next);

    bool isPlaying() const { return playing_; }
    double time() const { return time_; }
    double length() const { return clip ? clip->length : 0.0; }

    const ImageFrame* CurrentFrame() override;

    static void Reflect(TypeBuilder<VideoPlayer>& r);

private:
    void BindRenderer(bool bind);

    bool playing_ = false;
    double time_ = 0.0;
    Ref<VideoClip> playingClip_;
    std::unique_ptr<VideoDecoder> decoder_;
    Ref<VideoClip> decoderClip_;
    ImageFrame frame_;
};

}  // namespace engine
