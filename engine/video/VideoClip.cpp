/*
 * Makes .mp4 files loadable as clip assets: a static object registers the loader during static
 * initialisation, and the loader opens a decoder just long enough to copy the clip's length, rate
 * and size.
 */
#include "engine/video/VideoClip.h"

#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

namespace {
struct VideoLoaderRegistration {
    VideoLoaderRegistration() {
        AssetDatabase::RegisterLoader(".mp4", [](const std::string& file, const std::string&) -> std::unique_ptr<Asset> {
            return VideoClip::FromFile(file);
        });
    }
};
const VideoLoaderRegistration g_video;
}  // namespace

std::unique_ptr<VideoClip> VideoClip::FromFile(const std::string& file) {
    std::string error;
    auto decoder = VideoDecoder::Open(file, &error);
    if (!decoder) {
        Log::Warn("video " + error);
        // A file that cannot be opened is logged and yields null, which the loader passes on to
        // the asset database.
        return nullptr;
    }
    auto clip = std::make_unique<VideoClip>();
    clip->file = file;
    clip->length = decoder->duration();
    clip->frameRate = decoder->frameRate();
    clip->width = decoder->width();
    clip->height = decoder->height();
    return clip;
}

HC_REGISTER_TYPE_WITH(VideoClip, Asset, [](TypeBuilder<VideoClip>& r) { r.Field("length", &VideoClip::length); })

}  // namespace engine
