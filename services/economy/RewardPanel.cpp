/*
 * ShowConfirmReward opens the panel and fills in its controls, skipping those that are not bound,
 * and keeps the amount for RewardAmount.
 */
#include "services/economy/RewardPanel.h"

#include <string>

void RewardPanel::Reflect(engine::TypeBuilder<RewardPanel>& r) {
    r.Field("rewardPanel", &RewardPanel::rewardPanel);
    r.Field("rewardTxt", &RewardPanel::rewardTxt);
    r.Field("rewardIcon", &RewardPanel::rewardIcon);
    r.Field("defaultSprite", &RewardPanel::defaultSprite);
    r.Method("ConfirmReward", &RewardPanel::ConfirmReward);
}

void RewardPanel::ShowConfirmReward(int amount, engine::Sprite* rewardSprite) {
    if (!rewardSprite) rewardSprite = defaultSprite.get();
    if (rewardPanel) rewardPanel->SetActive(true);
    if (rewardTxt) rewardTxt->SetText(std::to_string(amount));
    rewardAmount = amount;
    if (rewardIcon) {
        rewardIcon->sprite = rewardSprite;
        // Sized after the sprite is assigned, so the icon takes the dimensions of the new picture
        // and not the previous one.
        rewardIcon->SetNativeSize();
    }
}

HC_REGISTER_TYPE(RewardPanel, engine::Behaviour)
