/*
 * Describes the slot structs and their handlers to the engine's reflection. A slot pairs an add-on
 * asset with the object or renderer that displays it, and a handler publishes its holder together
 * with its list of slots. Each handler stores that list in the inherited `_slots` but gives it a
 * key of its own, so the key and not the member name tells the lists apart.
 */
#include "framework/characters/KvCharacterAddonHandlers.h"

void KvCharacterBackPack::Reflect(engine::StructBuilder<KvCharacterBackPack>& r) {
    r.Field("addon", &KvCharacterBackPack::addon)
        .Field("backPackObject", &KvCharacterBackPack::backPackObject);
}

// The holder and the slots are both inherited, and are named through this class because the holder
// is protected in its base.
void KvCharacterBackPackHandler::Reflect(engine::StructBuilder<KvCharacterBackPackHandler>& r) {
    r.Field("AddonsHolder", &KvCharacterBackPackHandler::_addonsHolder)
        .Field("BackPack", &KvCharacterBackPackHandler::_slots);
}

// The part is published as a renderer here, not as a scene object as for the backpack.
void KvCharacterEyeBrows::Reflect(engine::StructBuilder<KvCharacterEyeBrows>& r) {
    r.Field("addon", &KvCharacterEyeBrows::addon)
        .Field("eyeBrowsRenderer", &KvCharacterEyeBrows::eyeBrowsRenderer);
}

void KvCharacterEyeBrowsHandler::Reflect(engine::StructBuilder<KvCharacterEyeBrowsHandler>& r) {
    r.Field("AddonsHolder", &KvCharacterEyeBrowsHandler::_addonsHolder)
        .Field("EyeBrows", &KvCharacterEyeBrowsHandler::_slots);
}

// The key is `glassesObj`, whereas backpacks and hats spell out `Object`; keys follow the member
// names in the slot structs.
void KvCharacterGlasses::Reflect(engine::StructBuilder<KvCharacterGlasses>& r) {
    r.Field("addon", &KvCharacterGlasses::addon).Field("glassesObj", &KvCharacterGlasses::glassesObj);
}

void KvCharacterGlassesHandler::Reflect(engine::StructBuilder<KvCharacterGlassesHandler>& r) {
    r.Field("AddonsHolder", &KvCharacterGlassesHandler::_addonsHolder)
        .Field("Glasses", &KvCharacterGlassesHandler::_slots);
}

void KvCharacterGloves::Reflect(engine::StructBuilder<KvCharacterGloves>& r) {
    r.Field("addon", &KvCharacterGloves::addon).Field("glovesRenderer", &KvCharacterGloves::glovesRenderer);
}

// Registers the slot list as `Gloves`, while the slot itself is described separately by
// KvCharacterGloves::Reflect.
void KvCharacterGlovesHandler::Reflect(engine::StructBuilder<KvCharacterGlovesHandler>& r) {
    r.Field("AddonsHolder", &KvCharacterGlovesHandler::_addonsHolder)
        .Field("Gloves", &KvCharacterGlovesHandler::_slots);
}

void KvCharacterHats::Reflect(engine::StructBuilder<KvCharacterHats>& r) {
    r.Field("addon", &KvCharacterHats::addon).Field("hatObject", &KvCharacterHats::hatObject);
}

// The key is the plural `Hats`, unlike the single `BackPack`, although both lead to `_slots`.
void KvCharacterHatsHandler::Reflect(engine::StructBuilder<KvCharacterHatsHandler>& r) {
    r.Field("AddonsHolder", &KvCharacterHatsHandler::_addonsHolder)
        .Field("Hats", &KvCharacterHatsHandler::_slots);
}

void KvCharacterLegs::Reflect(engine::StructBuilder<KvCharacterLegs>& r) {
    r.Field("addon", &KvCharacterLegs::addon).Field("legsRenderer", &KvCharacterLegs::legsRenderer);
}

void KvCharacterLegsHandler::Reflect(engine::StructBuilder<KvCharacterLegsHandler>& r) {
    r.Field("AddonsHolder", &KvCharacterLegsHandler::_addonsHolder)
        .Field("Legs", &KvCharacterLegsHandler::_slots);
}

void KvCharacterShoes::Reflect(engine::StructBuilder<KvCharacterShoes>& r) {
    r.Field("addon", &KvCharacterShoes::addon).Field("shoesRenderer", &KvCharacterShoes::shoesRenderer);
}

// A new member in this handler needs an entry here as well, since only listed fields are
// described.
void KvCharacterShoesHandler::Reflect(engine::StructBuilder<KvCharacterShoesHandler>& r) {
    r.Field("AddonsHolder", &KvCharacterShoesHandler::_addonsHolder)
        .Field("Shoes", &KvCharacterShoesHandler::_slots);
}
