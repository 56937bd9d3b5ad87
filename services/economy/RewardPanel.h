#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

// A pop-up that shows an amount with an icon; bound to scene controls, no caller in the game.
class RewardPanel : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<RewardPanel>& r);

    // The first instance whose creation hook ran.
    static inline engine::Ref<RewardPanel> ins;

    void OnCreate() override {
        if (!ins) ins = this;
    }

    // Without a sprite the default one is shown.
    void ShowConfirmReward(int amount, engine::Sprite* rewardSprite);
    void ConfirmReward() {}

    int RewardAmount() const { return rewardAmount; }

    engine::Ref<engine::SceneObject> rewardPanel;
    engine::Ref<engine::Text> rewardTxt;
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Sprite> defaultSprite;

private:
    int rewardAmount = 0;
};
