#pragma once

#include <string>
#include <vector>

#include "framework/characters/KvCharacterAddonSo.h"

// One add-on asset class per slot type: each starts as a locked add-on of its own type, owned by one
// character, at 20 points or two watched advertisements.
template <KvCharacterAddonsType Type>
class KvCharacterTypedAddonSo : public KvCharacterAddonSo {
public:
    static constexpr KvCharacterAddonsType kType = Type;

protected:
    KvCharacterTypedAddonSo() {
        SetCharacterAddon(KvCharacterAddon(1, nullptr, 20, 2, true, false, false, nullptr, Type));
    }
};

class KvCharacterBackPackAddonSo : public KvCharacterTypedAddonSo<KvCharacterAddonsType::BackPack> {};
class KvCharacterEyeBrowsAddonSo : public KvCharacterTypedAddonSo<KvCharacterAddonsType::EyeBrows> {};
class KvCharacterGlassesAddonSo : public KvCharacterTypedAddonSo<KvCharacterAddonsType::Glasses> {};
class KvCharacterGlovesAddonSo : public KvCharacterTypedAddonSo<KvCharacterAddonsType::Gloves> {};
class KvCharacterHatsAddonSo : public KvCharacterTypedAddonSo<KvCharacterAddonsType::Hat> {};
class KvCharacterLegsAddonSo : public KvCharacterTypedAddonSo<KvCharacterAddonsType::Legs> {};
class KvCharacterShoesAddonSo : public KvCharacterTypedAddonSo<KvCharacterAddonsType::Shoes> {};

// Meshes are the engine's primitive names; an empty one is unset.
class KvCharacterHairAddonSo : public KvCharacterTypedAddonSo<KvCharacterAddonsType::Hair> {
public:
    static void Reflect(engine::TypeBuilder<KvCharacterHairAddonSo>& r);

    const std::string& FullHairMesh() const { return _fullHairMesh; }
    const std::string& HalfHairMesh() const { return _halfHairMesh; }

protected:
    void SetFullHairMesh(std::string mesh) { _fullHairMesh = std::move(mesh); }
    void SetHalfHairMesh(std::string mesh) { _halfHairMesh = std::move(mesh); }

private:
    std::string _fullHairMesh;
    std::string _halfHairMesh;
};

// A full torso covers other slots (the legs by default) and asks the model to hide them.
class KvCharacterTorsoAddonSo : public KvCharacterTypedAddonSo<KvCharacterAddonsType::Torso> {
public:
    static void Reflect(engine::TypeBuilder<KvCharacterTorsoAddonSo>& r);

    bool IsFullTorso() const { return _isFullTorso; }
    const std::vector<KvCharacterAddonsType>& AddonsToDisableOnFullTorso() const {
        return _addonsToDisableOnFullTorso;
    }
    const std::vector<KvCharacterAddonsType>& AddonsToEnableOnNoFullTorso() const {
        return _addonsToEnableOnNoFullTorso;
    }

private:
    bool _isFullTorso = false;
    std::vector<KvCharacterAddonsType> _addonsToDisableOnFullTorso{KvCharacterAddonsType::Legs};
    std::vector<KvCharacterAddonsType> _addonsToEnableOnNoFullTorso{KvCharacterAddonsType::Legs};
};
