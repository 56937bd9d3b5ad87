/*
 * Declares the view of one quest: a row with the texts, images, buttons and reward parts that show
 * it, plus a small helper type for its objective lines. The row refers to its quest through a
 * reference, while the objective lines are values stored in the row itself. SetQuest and UpdateUI
 * are the public ways in, and the private Update methods split the redraw by part. Button presses
 * arrive as events through the listener interface.
 */
#pragma once

#include <string>
#include <vector>

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/quests/KvQuestButtons.h"
#include "framework/quests/KvQuestSo.h"
#include "framework/ui/KvCostText.h"
#include "framework/ui/KvUIButtonEvent.h"

namespace Korvane::Systems::Quest {

// One objective line of a quest row.
class KvQuestUIObjective {
public:
    // Takes a StructBuilder, not the row's TypeBuilder, because this is a plain value inside a row
    // and not an engine object.
    static void Reflect(engine::StructBuilder<KvQuestUIObjective>& r);

    void SetText(const std::string& textToSet);
    void UpdateProgress(float fillAmount);
    // The done or not-done mark; the bar keeps the progress it shows.
    void UpdateIcon(bool objectiveComplete);

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Sprite> completedSprite;
    engine::Ref<engine::Sprite> inCompletedSprite;
    engine::Ref<engine::Image> progress;
    engine::Ref<engine::Text> text;
};

// One row of the quest panel; it reacts only to its own buttons.
class KvQuestUI : public engine::Behaviour, public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    static void Reflect(engine::TypeBuilder<KvQuestUI>& r);

    void OnEnable() override;
    void OnDisable() override;
    // The event comes by value, so the handler works on its own copy.
    void OnKvEvent(KvUIButtonEvent kvEventData) override;

    void SetQuest(KvQuestSo* questToSet);
    void UpdateUI();

    engine::Ref<KvQuestSo> quest;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Image> icon;
    // Held by value: the references of each line belong to this vector's elements and go when an
    // element is removed.
    std::vector<KvQuestUIObjective> objectives;
    engine::Ref<engine::Image> progressSlider;
    engine::Ref<KvQuestGoButton> goButton;
    engine::Ref<KvQuestClaimButton> claimButton;
    // The holders are whole scene objects apart from the amount texts below, so a reward's block
    // can be switched as one.
    engine::Ref<engine::SceneObject> pointsRewardHolder;
    engine::Ref<engine::SceneObject> gemsRewardHolder;
    engine::Ref<KvCostText> pointsRewardText;
    engine::Ref<KvCostText> gemsRewardText;

private:
    void UpdateTitle();
    void UpdateIcon();
    void UpdateDescription();
    void UpdateObjectives();
    void UpdateProgress();
    void UpdateButtons();
    void UpdateRewards();
};

}  // namespace Korvane::Systems::Quest
