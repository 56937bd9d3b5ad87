/*
 * Runs an endless shine by moving one shader property of the image's material from 0 to 1 and
 * back, then pausing. Without an image or a material of the expected class nothing starts.
 */
#include "services/menu/ShineAnimator.h"

#include "engine/render/Material.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

void ShineAnimator::Reflect(engine::TypeBuilder<ShineAnimator>& r) {
    r.Field("loopDuration", &ShineAnimator::loopDuration);
    r.Field("loopDelay", &ShineAnimator::loopDelay);
}

int ShineAnimator::ShineLocation() {
    // The name is looked up once and the id reused, as the tweens need it on every step.
    static const int id = engine::Shader::PropertyToID("_ShineLocation");
    return id;
}

void ShineAnimator::OnStart() {
    auto* image = GetComponent<engine::Image>();
    _imageMaterial = image ? dynamic_cast<engine::Material*>(image->material.get()) : nullptr;
    if (!_imageMaterial) return;
    // The lambdas hold their own reference and test it, since the material may be gone while the
    // sequence still runs.
    engine::Ref<engine::Material> material = _imageMaterial;
    auto get = [material] { return material ? material->properties.GetFloat(ShineLocation()) : 0.0f; };
    auto set = [material](float v) {
        if (material) material->properties.SetFloat(ShineLocation(), v);
    };
    // Half for each direction: a loopDuration of 2 with a loopDelay of 3 gives 1 up, 1 down and 3
    // of rest, so 5 per cycle.
    const float half = loopDuration / 2;
    _sequence = engine::Tween::Sequence(this);
    _sequence
        .Append(engine::Tween::To<float>(
                    this, [] { return 0.0f; }, set, 1.0f, half)
                    .SetEase(engine::Ease::InOutQuad))
        .Append(engine::Tween::To<float>(this, get, set, 0.0f, half).SetEase(engine::Ease::InOutQuad))
        .AppendInterval(loopDelay)
        .SetLoops(-1, engine::LoopType::Restart);
}

HC_REGISTER_TYPE(ShineAnimator, engine::Behaviour)
