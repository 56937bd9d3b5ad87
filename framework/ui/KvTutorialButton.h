#pragma once

#include <array>
#include <cstdint>

#include "engine/reflect/Codec.h"
#include "framework/ui/KvUIButton.h"

// Broadcasts its click like every button, then moves the tutorial on or back.
class KvTutorialButton : public KvUIButton {
public:
    enum class ButtonAction : int32_t { Next = 0, Previous = 1 };

    static void Reflect(engine::TypeBuilder<KvTutorialButton>& r);

    ButtonAction buttonAction = ButtonAction::Next;

protected:
    void Execute() override;
};

template <>
struct engine::EnumNames<KvTutorialButton::ButtonAction> {
    static constexpr std::array names{"Next", "Previous"};
};
