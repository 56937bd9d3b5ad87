#pragma once

#include <array>

#include "engine/math/Rect.h"
#include "engine/reflect/Codec.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
template <>
struct EnumNames<ImageType> {
    static constexpr std::array names{"Simple", "Sliced", "Tiled", "Filled"};
};

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
template <>
struct EnumNames<FillMethod> {
    static constexpr std::array names{"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"};
};

// A sprite (or a plain colour when it has none) drawn over its rect. Filled images show
// `fillAmount` of themselves by `fillMethod`. Content names the image type "imageType", because
// "type" names the component.
class Image : public Graphic {
public:
    Ref<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    // Horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: the starting corner or edge.
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float value);

    // Sizes the rect to the sprite's native size (nothing without a sprite).
    void SetNativeSize();
    // The part of the screen rect the sprite covers: the whole rect, or with `preserveAspect` the
    // largest centred rect of the sprite's aspect.
    Rect drawRect() const;
    // The filled part for Horizontal and Vertical fills (radial fills use drawRect and fillAmount).
    Rect filledRect() const;

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
