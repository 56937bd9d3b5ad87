#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Sprite.h"
#include "progression/dressup/DressUp.h"

namespace engine {
class Animator;
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// The dress-up shop: the pet carousel, buying pets with fish or videos, the tab header, and the
// forwarding of the item buttons to the pet being dressed. Pet arrays share the pet index; header
// buttons and every pet's tab data share the tab index.
class DressupManager : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<DressupManager>& r);

    // The first manager that started and is still alive.
    static inline engine::Ref<DressupManager> ins;

    void OnStart() override;

    void IterateDog(bool towardsRight);
    void BuySelectedDog();
    void UnlockDogByAds();
    void SelectItem(std::string itemId_and_itemAmount);
    void BuyCurrentItem();
    void UnlockByAds();

    void UpdateHeaderBtns();
    void ApplyItemCondition(engine::Transform* item, engine::Color clrBox, engine::Color clrBottom,
                            const std::string& btmBarTxt, engine::Sprite* btmBarSprite, int conditionID);
    bool CurrentDogOwned() const;
    bool IsDogOwned(int index) const;
    // By the pet's place in DressUps, which is its index in the stored ownership key.
    bool Owns(const DressUp* pet) const;
    // "Watch        {count}/{target}" while videos are still needed, else "Get It!".
    std::string WatchAdLabel(int dog) const;

    std::vector<engine::Ref<DressUp>> DressUps;
    engine::Ref<DressUp> currentDressUp;
    engine::Ref<engine::SceneObject> itemsScrollView;
    std::vector<engine::Ref<engine::Button>> HeaderButtons;
    engine::Ref<engine::SceneObject> lockedBtns;
    engine::Color lockedClrBox = engine::Color::white();
    engine::Color lockedClrBottom = engine::Color::white();
    engine::Ref<engine::Sprite> lockedBtmBarSprite;
    engine::Ref<engine::SceneObject> unlockedBtns;
    engine::Color unlockedClrBox = engine::Color::white();
    engine::Color unlockedClrBottom = engine::Color::white();
    engine::Ref<engine::Sprite> unlockedBtmBarSprite;
    engine::Color selectedClrBox = engine::Color::white();
    engine::Color selectedClrBottom = engine::Color::white();
    engine::Ref<engine::Sprite> selectedBtmBarSprite;
    engine::Ref<engine::Animator> notEnoughCoinsAnim;
    std::vector<engine::Ref<engine::SceneObject>> DressupDogs;
    engine::Ref<engine::Button> LeftBtn;
    engine::Ref<engine::Button> RightBtn;
    int currentDogNum = 0;
    std::vector<int> dogPricesTarget;
    std::vector<int> dogAdsTarget;
    std::vector<int> dogAdsCount;
    engine::Ref<engine::SceneObject> dogPriceBar;
    engine::Ref<engine::SceneObject> dogBuyItems;
    engine::Ref<engine::Text> dogPriceTargetTxt;
    engine::Ref<engine::Text> dogWatchAdTxt;
    engine::Ref<engine::Text> dogNameTxt;

private:
    void UpdateDogPanel(bool owned);
    void GiveCurrentDog();
    void OnDogVideoWatched();
};
