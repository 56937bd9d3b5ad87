#pragma once

#include "engine/ui/CallbackList.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A tap target that invokes `onClick` on a press and release over it, while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    CallbackList<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
