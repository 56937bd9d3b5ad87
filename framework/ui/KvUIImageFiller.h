#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"

// Sets a filled image's fill amount; the loading and splash bars use it.
class KvUIImageFiller : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<KvUIImageFiller>& r);

    engine::Image* FillImage() const { return fillImage.get(); }
    void SetValue(float val);

    engine::Ref<engine::Image> fillImage;
};
