#pragma once

#include "core/base/KvBehaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class Text;
}

// A debugging label of the smoothed real frame rate; switches itself off without a label.
class FPSDisplay : public KvBehaviour {
public:
    static void Reflect(engine::TypeBuilder<FPSDisplay>& r);

    void OnStart() override;
    void OnUpdate() override;

    engine::Ref<engine::Text> fpsText;

private:
    void DisplayFPS();

    float deltaTime = 0.0f;
};
