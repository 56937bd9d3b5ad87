#pragma once

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"

// A label written as prefix + text + suffix; the label is found on the own object when unset.
class KvUITextBase : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<KvUITextBase>& r);

    void OnStart() override;

    engine::Ref<engine::Text> text;
    std::string prefix;
    std::string suffix;

protected:
    KvUITextBase() = default;
    virtual void UpdateText(std::string textToUpdate);
};
