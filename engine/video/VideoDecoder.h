#pragma once

#include <memory>
#include <string>

#include "engine/render/DynamicTexture.h"

namespace engine {

// Decodes the first video stream of a file into RGBA pictures, moving forward through the file and
// going back to its start when asked for an earlier time.
class VideoDecoder {
public:
    // nullptr, with the reason in `error`, when the file cannot be opened or holds no video.
    static std::unique_ptr<VideoDecoder> Open(const std::string& file, std::string* error = nullptr);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    double duration() const;
    double frameRate() const;
    int width() const;
    int height() const;

    // Puts into `out` the picture shown at `seconds` from the start; decodes only the frames between
    // the last picture and that time. False when the file has no picture that early or fails.
    bool FrameAt(double seconds, ImageFrame& out);

private:
    struct Impl;
    explicit VideoDecoder(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
