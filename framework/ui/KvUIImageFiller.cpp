/*
 * Passes a fill value on to the assigned image unchanged, and does nothing when no image is set.
 */
#include "framework/ui/KvUIImageFiller.h"

void KvUIImageFiller::Reflect(engine::TypeBuilder<KvUIImageFiller>& r) {
    r.Field("fillImage", &KvUIImageFiller::fillImage);
    r.Method("SetValue", &KvUIImageFiller::SetValue);
}

void KvUIImageFiller::SetValue(float val) {
    if (fillImage) fillImage->SetFillAmount(val);
}

HC_REGISTER_TYPE(KvUIImageFiller, engine::Behaviour)
