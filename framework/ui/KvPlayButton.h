#pragma once

#include <array>

#include "engine/reflect/Codec.h"
#include "engine/ui/PointerEvents.h"
#include "framework/ui/KvUIButton.h"

// The play button, which may start on a click, on the first drag step or on the press itself.
class KvPlayButton : public KvUIButton, public engine::IPointerDownHandler, public engine::IDragHandler {
public:
    enum class ExecutionMethod : int32_t { Click = 0, Drag = 1, OnMouseDown = 2 };

    static void Reflect(engine::TypeBuilder<KvPlayButton>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

    // For editor bindings: raise, then hide, without switching on the touch-delta source.
    void OnExecute();

    ExecutionMethod executionMethod = ExecutionMethod::Click;

private:
    void OnButtonTapped();
};

template <>
struct engine::EnumNames<KvPlayButton::ExecutionMethod> {
    static constexpr std::array names{"Click", "Drag", "OnMouseDown"};
};
