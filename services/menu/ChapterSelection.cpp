#include "services/menu/ChapterSelection.h"

#include "services/menu/SwipeController.h"

#include <functional>
#include <vector>

void ChapterSelectButton::Reflect(engine::TypeBuilder<ChapterSelectButton>& r) {
    r.Field("Button", &ChapterSelectButton::Button);
    r.Field("ChapterName", &ChapterSelectButton::ChapterName);
}

void ChapterSelection::Reflect(engine::TypeBuilder<ChapterSelection>& r) {
    r.Field("HeaderText", &ChapterSelection::HeaderText);
    r.Field("ChapterSelectButtons", &ChapterSelection::ChapterSelectButtons);
    r.Field("SwipeController", &ChapterSelection::SwipeController);
}

namespace {

// The carousel's listener this component adds; named so that it can find and remove its own.
struct ChapterListener {
    engine::Ref<ChapterSelection> self;
    const ChapterSelection* owner = nullptr;
    void operator()(int value) const {
        if (self && self->isActiveAndEnabled()) self->OnValueChange(value);
    }
};

}  // namespace

// The carousel holds the action as a plain function: it checks that this component still lives.
void ChapterSelection::OnEnable() {
    if (!SwipeController) return;
    SwipeController->OnSelectionChanged.push_back(ChapterListener{engine::Ref<ChapterSelection>(this), this});
}

// Only this component's own listener goes; the authored ones and other components' stay.
void ChapterSelection::OnDisable() {
    if (!SwipeController) return;
    std::erase_if(SwipeController->OnSelectionChanged, [this](const std::function<void(int)>& listener) {
        const ChapterListener* own = listener.target<ChapterListener>();
        return own && own->owner == this;
    });
}

void ChapterSelection::OnValueChange(int Value) {
    if (Value < 0 || static_cast<size_t>(Value) >= ChapterSelectButtons.size()) return;
    const auto& chapter = ChapterSelectButtons[static_cast<size_t>(Value)];
    if (HeaderText && chapter) HeaderText->SetText(chapter->GetChapterName());
}

HC_REGISTER_TYPE(ChapterSelectButton, engine::Behaviour)
HC_REGISTER_TYPE(ChapterSelection, engine::Behaviour)
