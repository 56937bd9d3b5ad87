#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

class AiAgent;

// The granny's sight: an overlap box ahead of her that notices the cat while she idles, walks or
// looks at it, and turns her to look at the cat.
class AiDetectionHelper : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<AiDetectionHelper>& r);

    void OnStart() override;
    void OnUpdate() override;

    // Whether any collider in the box belongs to the cat (on the layers of the cat's colliders).
    bool IsPlayerInRange() const;
    bool IsPlayerInFront() const { return PlayerInfront; }
    void SetBoxYSizeForChaseState();
    void SetBoxSizeYtoNormalPosition();

    engine::Ref<AiAgent> agent;
    engine::Ref<engine::Transform> DetectionTransform;
    bool PlayerInfront = false;
    engine::Vector3 boxSize{1, 1, 1};
    // In DetectionTransform's space.
    engine::Vector3 direction{0, 0, 1};
    // Places the box: its centre lies half of this along the direction.
    float maxDistance = 10.0f;
    engine::Color hitColor{1, 0, 0, 1};
    engine::Color noHitColor{0, 1, 0, 1};

    static constexpr float kNormalBoxHeight = 2.0f;

private:
    static int PlayerLayers();
    // What the box asks for: found at start from the cat's colliders, every layer without a cat.
    int playerLayers = ~0;
};
