#include "services/menu/ChapterSelection.h"

#include "services/menu/SwipeController.h"

void ChapterSelectButton::Reflect(engine::TypeBuilder<ChapterSelectButton>& r) {
    r.Field("Button", &ChapterSelectButton::Button);
    r.Field("ChapterName", &ChapterSelectButton::ChapterName);
}

void ChapterSelection::Reflect(engine::TypeBuilder<ChapterSelection>& r) {
    r.Field("HeaderText", &ChapterSelection::HeaderText);
    r.Field("ChapterSelectButtons", &ChapterSelection::ChapterSelectButtons);
    r.Field("SwipeController", &ChapterSelection::SwipeController);
}

// The carousel holds the action as a plain function: it checks that this component still lives.
void ChapterSelection::OnEnable() {
    if (!SwipeController) return;
    engine::Ref<ChapterSelection> self(this);
    SwipeController->OnSelectionChanged.push_back([self](int value) {
        if (self && self->isActiveAndEnabled()) self->OnValueChange(value);
    });
}

void ChapterSelection::OnDisable() {
    if (SwipeController) SwipeController->OnSelectionChanged.clear();
}

void ChapterSelection::OnValueChange(int Value) {
    if (Value < 0 || static_cast<size_t>(Value) >= ChapterSelectButtons.size()) return;
    const auto& chapter = ChapterSelectButtons[static_cast<size_t>(Value)];
    if (HeaderText && chapter) HeaderText->SetText(chapter->GetChapterName());
}

HC_REGISTER_TYPE(ChapterSelectButton, engine::Behaviour)
HC_REGISTER_TYPE(ChapterSelection, engine::Behaviour)
