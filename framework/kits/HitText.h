#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"

// A floating text that rises, grows and fades once, then removes itself.
class HitText : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<HitText>& r);

    virtual void PlayEffect();
    virtual void SetText(std::string txtToSet);

    engine::Ref<engine::Text> text;
    float duration = 0.5f;
};

// A request for a hit text at a world position.
struct KvHitTextEvent {
    KvHitTextEvent() = default;
    KvHitTextEvent(std::string text, engine::Vector3 pos) : Pos(pos), Text(std::move(text)) {}

    engine::Vector3 Pos;
    std::string Text;

    static void Trigger(std::string text, engine::Vector3 pos);

private:
    static KvHitTextEvent _e;
};
