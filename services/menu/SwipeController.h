#pragma once

#include <functional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"

// The chapter carousel: items at even scroll positions, each owning the window of half a spacing
// around it. While the pointer is held the position follows the bar; after a release the bar glides
// a tenth of the gap per frame to the item whose window held the position. Fewer than two items:
// nothing at all.
class SwipeController : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<SwipeController>& r);

    void OnStart() override;
    void OnUpdate() override;

    // The action of every dot (wired in the scene).
    void WhichBtnClicked(engine::Button* btn);
    void ScaleCurrentContentItem(int index);
    void HighlightItem(int index);
    void ResetItem(int index);
    void GecisiDuzenle(float distance, const std::vector<float>& pos, engine::Button* btn);

    int CurrentIndex() const { return currentIndex; }
    const std::vector<float>& Positions() const { return pos; }

    // Called with the new item index.
    std::vector<std::function<void(int)>> OnSelectionChanged;

    float ScaleUpTime = 0;
    engine::Ref<engine::SceneObject> ContentItems;
    engine::Ref<engine::Scrollbar> scrollbar;
    engine::Ref<engine::SceneObject> ButtonsParentUseForSelection;
    engine::Color SelectionColor = engine::Color::white();
    engine::Color DefaultColor = engine::Color::white();
    float LearpSpeed = 0.5f;

private:
    bool InWindow(int i) const;
    engine::Transform* Item(int index) const;
    engine::Transform* Dot(int index) const;

    float scroll_pos = 0;
    float time = 0;
    float distance = 0;
    bool StartSnapping = false;
    engine::Ref<engine::Button> ButtonReference;
    int ButtonIndex = 0;
    std::vector<float> pos;
    int currentIndex = -1;
};
