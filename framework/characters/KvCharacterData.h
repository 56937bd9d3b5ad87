#pragma once

#include <vector>

#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"

class KvCharacterAddonSo;

// One playable character as authored: price, ads still to watch, flags, model and add-on list.
class KvCharacterData {
public:
    KvCharacterData() = default;
    KvCharacterData(int id, engine::Sprite* icon, int cost, int adCountToUnlock, bool isLocked,
                    bool isSelected, engine::Template* characterTemplate,
                    std::vector<engine::Ref<KvCharacterAddonSo>> characterAddons);

    static void Reflect(engine::StructBuilder<KvCharacterData>& r);

    int Id() const { return _id; }
    void SetId(int id) { _id = id; }
    engine::Sprite* Icon() const { return _icon.get(); }
    void SetIcon(engine::Sprite* icon) { _icon = icon; }
    int Cost() const { return _cost; }
    void SetCost(int cost) { _cost = cost; }
    int AdCountToUnlock() const { return _adCountToUnlock; }
    void SetAdCountToUnlock(int count) { _adCountToUnlock = count; }
    bool IsLocked() const { return _isLocked; }
    void SetIsLocked(bool locked) { _isLocked = locked; }
    bool IsSelected() const { return _isSelected; }
    void SetIsSelected(bool selected) { _isSelected = selected; }
    engine::Template* CharacterTemplate() const { return _characterTemplate.get(); }
    void SetCharacterTemplate(engine::Template* characterTemplate) { _characterTemplate = characterTemplate; }
    const std::vector<engine::Ref<KvCharacterAddonSo>>& CharacterAddons() const { return _characterAddons; }
    void SetCharacterAddons(std::vector<engine::Ref<KvCharacterAddonSo>> addons) {
        _characterAddons = std::move(addons);
    }

    // A copy of the values; the add-on assets are the same objects.
    KvCharacterData GetData() const { return *this; }
    // Records are replaced through the asset, never through a copy.
    void SetData(const KvCharacterData&) {}
    // The list's entry that is `data` itself, or null.
    KvCharacterAddonSo* GetCharacterAddonData(const KvCharacterAddonSo* data) const;

private:
    int _id = 0;
    engine::Ref<engine::Sprite> _icon;
    int _cost = 0;
    int _adCountToUnlock = 0;
    bool _isLocked = false;
    bool _isSelected = false;
    engine::Ref<engine::Template> _characterTemplate;
    std::vector<engine::Ref<KvCharacterAddonSo>> _characterAddons;
};
