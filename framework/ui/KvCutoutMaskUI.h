#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/ui/Image.h"

// An image drawn only where the stencil mask is not: an inverted mask.
class KvCutoutMaskUI : public engine::Image {
public:
    static int StencilComp();

    // A fresh copy of the usual material with the not-equal stencil test, on every request; the
    // image keeps the last copy alive.
    engine::Asset* materialForRendering() const override;

private:
    mutable std::unique_ptr<engine::Material> _cutout;
};
