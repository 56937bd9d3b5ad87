#pragma once

#include <string>

#include "engine/object/Object.h"

namespace engine {

// Authored data loaded by path: data assets, clips, templates, controllers. One shared instance per
// path for the whole run.
class Asset : public Object {
public:
    const std::string& assetPath() const { return assetPath_; }
    void SetAssetPath(std::string path) { assetPath_ = std::move(path); }

private:
    std::string assetPath_;
};

}  // namespace engine
