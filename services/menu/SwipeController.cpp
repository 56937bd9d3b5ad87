/*
 * Turns a scrollbar into a snapping carousel with a row of selection dots. Each update recomputes
 * the item positions, lets a pending dot press pull the bar, then either reads the bar into
 * scroll_pos or glides the bar towards the item whose window holds scroll_pos. The same window
 * decides the selection, which informs the listeners and rescales items and dots. A dot press only
 * moves scroll_pos and starts the snap, so the selection itself follows in a later update.
 */
#include "services/menu/SwipeController.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"

void SwipeController::Reflect(engine::TypeBuilder<SwipeController>& r) {
    r.Field("ScaleUpTime", &SwipeController::ScaleUpTime);
    r.Field("ContentItems", &SwipeController::ContentItems);
    r.Field("scrollbar", &SwipeController::scrollbar);
    r.Field("ButtonsParentUseForSelection", &SwipeController::ButtonsParentUseForSelection);
    r.Field("SelectionColor", &SwipeController::SelectionColor);
    r.Field("DefaultColor", &SwipeController::DefaultColor);
    r.Field("LearpSpeed", &SwipeController::LearpSpeed);
    r.Method("WhichBtnClicked", &SwipeController::WhichBtnClicked);
}

// Gives null for a missing container or an index out of range. Callers rely on this, as
// currentIndex is -1 until the first selection.
engine::Transform* SwipeController::Item(int index) const {
    if (!ContentItems || index < 0 || index >= ContentItems->transform()->childCount()) return nullptr;
    return ContentItems->transform()->GetChild(index);
}

// Checked apart from the items, so an item without a matching dot is still scaled.
engine::Transform* SwipeController::Dot(int index) const {
    if (!ButtonsParentUseForSelection || index < 0 ||
        index >= ButtonsParentUseForSelection->transform()->childCount())
        return nullptr;
    return ButtonsParentUseForSelection->transform()->GetChild(index);
}

// The open interval of half a spacing around item i.
bool SwipeController::InWindow(int i) const {
    // With five items the spacing is 0.25, so item 2 at 0.5 owns 0.375 to 0.625. Both ends are
    // excluded: a position exactly on a border belongs to no item, and the selection then stays as
    // it was.
    const float p = pos[static_cast<size_t>(i)];
    return scroll_pos < p + distance / 2 && scroll_pos > p - distance / 2;
}

void SwipeController::OnStart() {
    ScaleCurrentContentItem(0);
}

void SwipeController::OnUpdate() {
    const int n = ContentItems ? ContentItems->transform()->childCount() : 0;
    // A single item would make the spacing below a division by zero.
    if (n < 2 || !scrollbar) return;
    distance = 1.0f / static_cast<float>(n - 1);
    pos.assign(static_cast<size_t>(n), 0.0f);
    for (int i = 0; i < n; ++i) pos[static_cast<size_t>(i)] = distance * static_cast<float>(i);

    if (StartSnapping) {
        GecisiDuzenle(distance, pos, ButtonReference.get());
        time += engine::Time::deltaTime();
        // The pull ends once the summed frame times pass 1, whether or not the bar has arrived.
        if (time > 1) {
            time = 0;
            StartSnapping = false;
        }
    }
    if (engine::Input::GetMouseButtonUp(0)) ScaleCurrentContentItem(currentIndex);
    if (engine::Input::GetMouseButton(0)) {
        scroll_pos = scrollbar->value();
    } else {
        for (int i = 0; i < n; ++i) {
            if (!InWindow(i)) continue;
            const float value = scrollbar->value();
            // scroll_pos stays put while the bar moves, so the target holds during the glide. A
            // bar at 0.4 heading for 0.5 goes to 0.41, then 0.419.
            scrollbar->SetValue(value + (pos[static_cast<size_t>(i)] - value) * 0.1f);
        }
    }
    for (int i = 0; i < n; ++i) {
        if (!InWindow(i) || i == currentIndex) continue;
        // Stored before the listeners run, so CurrentIndex() already gives them the new item.
        currentIndex = i;
        // Walks a copy, so a listener may change the list while it is being called.
        for (const auto& listener : std::vector(OnSelectionChanged)) listener(i);
        HighlightItem(i);
        for (int j = 0; j < n; ++j)
            if (j != i) ResetItem(j);
    }
}

// Marks the dot by name to find its index among its siblings; the glide step unmarks it.
void SwipeController::WhichBtnClicked(engine::Button* btn) {
    if (!btn) return;
    btn->gameObject()->SetName("clicked");
    engine::Transform* parent = btn->transform()->parent();
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i) {
        if (parent->GetChild(i)->gameObject()->name() != "clicked") continue;
        ButtonIndex = i;
        ButtonReference = btn;
        time = 0;
        StartSnapping = true;
        // Puts the position in the middle of the target's window, so both glides in OnUpdate pull
        // towards the same item. Before pos is first filled there is no position to take.
        if (static_cast<size_t>(i) < pos.size()) scroll_pos = pos[static_cast<size_t>(i)];
    }
}

void SwipeController::GecisiDuzenle(float, const std::vector<float>& positions, engine::Button* btn) {
    const size_t target = static_cast<size_t>(ButtonIndex);
    if (scrollbar && target < positions.size()) {
        // The cap of 1 makes a long frame land on the target instead of passing it. A speed of 0.5
        // and a frame of 0.02 s close 0.01 of the gap.
        const float step = std::clamp(LearpSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
        for (int i = 0; i < static_cast<int>(positions.size()); ++i) {
            if (!InWindow(i)) continue;
            const float value = scrollbar->value();
            scrollbar->SetValue(value + (positions[target] - value) * step);
        }
    }
    if (btn) btn->gameObject()->SetName(".");
}

void SwipeController::ScaleCurrentContentItem(int index) {
    // Grows the item to full size over ScaleUpTime, whereas HighlightItem sets 0.85 at once.
    if (engine::Transform* item = Item(index))
        engine::Tween::DOScale(*item, engine::Vector3(1, 1, 0), ScaleUpTime);
}

void SwipeController::HighlightItem(int index) {
    if (engine::Transform* item = Item(index)) item->SetLocalScale({0.85f, 0.85f, 0});
    if (engine::Transform* dot = Dot(index)) {
        dot->SetLocalScale({1.2f, 1.2f, 0});
        if (auto* image = dot->gameObject()->GetComponent<engine::Image>()) image->color = SelectionColor;
    }
}

void SwipeController::ResetItem(int index) {
    if (engine::Transform* item = Item(index)) item->SetLocalScale({0.8f, 0.8f, 0});
    if (engine::Transform* dot = Dot(index)) {
        dot->SetLocalScale({0.8f, 0.8f, 0});
        if (auto* image = dot->gameObject()->GetComponent<engine::Image>()) image->color = DefaultColor;
    }
}

HC_REGISTER_TYPE(SwipeController, engine::Behaviour)
