#pragma once

#include <memory>
#include <string>

#include "engine/object/Asset.h"

namespace engine {

// A video file under the assets folder (an ".mp4" asset path). Only its header is read on load;
// pictures are decoded by the player that shows it.
class VideoClip : public Asset {
public:
    std::string file;
    double length = 0.0;
    double frameRate = 0.0;
    int width = 0;
    int height = 0;

    // nullptr when the file holds no decodable video.
    static std::unique_ptr<VideoClip> FromFile(const std::string& file);
};

}  // namespace engine
