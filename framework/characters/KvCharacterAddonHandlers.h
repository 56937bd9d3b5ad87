/*
 * Supplies the slot types and handlers for seven add-on kinds. Each slot names its asset type as
 * `Addon`, holds the asset in `addon` and offers the part to display through View(), which is the
 * shape the KvCharacterSlotHandler template is instantiated with. Backpacks, glasses and hats
 * refer to a scene object directly, while eyebrows, gloves, legs and shoes refer to a renderer and
 * go through KvRendererObject. The handlers add nothing but their Reflect and an alias for their
 * slot type, so selecting and asset replacement come from their base.
 */
#pragma once

#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Renderer.h"
#include "framework/characters/KvCharacterSlotHandler.h"
#include "framework/characters/KvCharacterTypedAddonSo.h"

// The handlers whose slots only switch the shown part on and off.

struct KvCharacterBackPack {
    using Addon = KvCharacterBackPackAddonSo;
    // Typed to the backpack asset, so an add-on of another kind can't be assigned without a cast.
    engine::Ref<KvCharacterBackPackAddonSo> addon;
    engine::Ref<engine::SceneObject> backPackObject;
    // Null while no object is assigned, so users of View() have to allow for it.
    engine::SceneObject* View() const { return backPackObject.get(); }
    static void Reflect(engine::StructBuilder<KvCharacterBackPack>& r);
};

// The leading `::` names the slot struct at global scope, apart from the alias of the same name
// inside the class.
class KvCharacterBackPackHandler : public KvCharacterSlotHandler< ::KvCharacterBackPack> {
public:
    using KvCharacterBackPack = ::KvCharacterBackPack;
    static void Reflect(engine::StructBuilder<KvCharacterBackPackHandler>& r);
};

struct KvCharacterEyeBrows {
    using Addon = KvCharacterEyeBrowsAddonSo;
    engine::Ref<KvCharacterEyeBrowsAddonSo> addon;
    engine::Ref<engine::Renderer> eyeBrowsRenderer;
    // Turns the renderer reference into a scene object, so that the shared handler code sees the
    // same return type as for a backpack.
    engine::SceneObject* View() const { return KvRendererObject(eyeBrowsRenderer); }
    static void Reflect(engine::StructBuilder<KvCharacterEyeBrows>& r);
};

class KvCharacterEyeBrowsHandler : public KvCharacterSlotHandler< ::KvCharacterEyeBrows> {
public:
    using KvCharacterEyeBrows = ::KvCharacterEyeBrows;
    static void Reflect(engine::StructBuilder<KvCharacterEyeBrowsHandler>& r);
};

struct KvCharacterGlasses {
    using Addon = KvCharacterGlassesAddonSo;
    engine::Ref<KvCharacterGlassesAddonSo> addon;
    engine::Ref<engine::SceneObject> glassesObj;
    engine::SceneObject* View() const { return glassesObj.get(); }
    static void Reflect(engine::StructBuilder<KvCharacterGlasses>& r);
};

// Derives from its own instantiation of the template, so its slots can't be mixed up with those of
// another kind.
class KvCharacterGlassesHandler : public KvCharacterSlotHandler< ::KvCharacterGlasses> {
public:
    using KvCharacterGlasses = ::KvCharacterGlasses;
    static void Reflect(engine::StructBuilder<KvCharacterGlassesHandler>& r);
};

struct KvCharacterGloves {
    using Addon = KvCharacterGlovesAddonSo;
    engine::Ref<KvCharacterGlovesAddonSo> addon;
    engine::Ref<engine::Renderer> glovesRenderer;
    engine::SceneObject* View() const { return KvRendererObject(glovesRenderer); }
    static void Reflect(engine::StructBuilder<KvCharacterGloves>& r);
};

class KvCharacterGlovesHandler : public KvCharacterSlotHandler< ::KvCharacterGloves> {
public:
    using KvCharacterGloves = ::KvCharacterGloves;
    static void Reflect(engine::StructBuilder<KvCharacterGlovesHandler>& r);
};

// Only the hat itself is held here; KvCharacterAddonsManager works out how a hat affects the hair.
struct KvCharacterHats {
    using Addon = KvCharacterHatsAddonSo;
    engine::Ref<KvCharacterHatsAddonSo> addon;
    engine::Ref<engine::SceneObject> hatObject;
    engine::SceneObject* View() const { return hatObject.get(); }
    static void Reflect(engine::StructBuilder<KvCharacterHats>& r);
};

class KvCharacterHatsHandler : public KvCharacterSlotHandler< ::KvCharacterHats> {
public:
    using KvCharacterHats = ::KvCharacterHats;
    static void Reflect(engine::StructBuilder<KvCharacterHatsHandler>& r);
};

struct KvCharacterLegs {
    using Addon = KvCharacterLegsAddonSo;
    engine::Ref<KvCharacterLegsAddonSo> addon;
    // Referring to the renderer means View() depends on it: clearing this field also takes away
    // the slot's object.
    engine::Ref<engine::Renderer> legsRenderer;
    engine::SceneObject* View() const { return KvRendererObject(legsRenderer); }
    static void Reflect(engine::StructBuilder<KvCharacterLegs>& r);
};

class KvCharacterLegsHandler : public KvCharacterSlotHandler< ::KvCharacterLegs> {
public:
    using KvCharacterLegs = ::KvCharacterLegs;
    static void Reflect(engine::StructBuilder<KvCharacterLegsHandler>& r);
};

struct KvCharacterShoes {
    using Addon = KvCharacterShoesAddonSo;
    engine::Ref<KvCharacterShoesAddonSo> addon;
    engine::Ref<engine::Renderer> shoesRenderer;
    engine::SceneObject* View() const { return KvRendererObject(shoesRenderer); }
    static void Reflect(engine::StructBuilder<KvCharacterShoes>& r);
};

// A further kind made this way needs a slot struct with `Addon`, `addon` and View(), a handler
// like this one, and a case in KvCharacterAddonsManager::HandlerOf.
class KvCharacterShoesHandler : public KvCharacterSlotHandler< ::KvCharacterShoes> {
public:
    using KvCharacterShoes = ::KvCharacterShoes;
    static void Reflect(engine::StructBuilder<KvCharacterShoesHandler>& r);
};
