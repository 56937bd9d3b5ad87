/*
 * Tests how character models in a scene put on and take off add-ons such as hats, hair, torsos and
 * legs. Scene() writes two models as JSON, one dressing character A and one dressing B, and Boot()
 * starts the app with it. The tests then raise manager events or holder requests and look at which
 * objects are shown and which mesh the hair has. The flag passed to Scene() decides whether the
 * models follow the previewed character or the selected one.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "framework/characters/KvCharacterAddonsManager.h"
#include "framework/characters/KvCharacterAddonsManagerEvent.h"
#include "framework/characters/KvCharacterManagerEvent.h"
#include "tests/framework/characters/WardrobeKit.h"

namespace {

using kvtest::WardrobeKit;
using Type = KvCharacterAddonsType;

// Every renderer starts with the Box mesh, so the Sphere and Cylinder that the hair checks expect
// must have been put there by the code under test.
std::string Renderer(const std::string& name, bool active = true) {
    return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
           R"(, "components": [{"type": "MeshRenderer", "mesh": "Box"}]})";
}

// A path alone refers to the object itself, as hat slots need; with renderer set, the reference
// names the MeshRenderer on it. Ref("ModelA/Hats/Hat3", false) gives {"ref": "ModelA/Hats/Hat3"}.
std::string Ref(const std::string& path, bool renderer) {
    return R"({"ref": ")" + path + (renderer ? R"(", "component": "MeshRenderer"})" : R"("})");
}

// Model A dresses character A; `hat3Asset` is the asset its hat-3 slot is authored with. Model B
// dresses character B. Every slot object starts shown.
std::string Scene(bool followPreview, const std::string& hat3Asset = "CharactersData/Addons/AHat3") {
    // The flag is spliced into the JSON as text, so it has to be spelled as a JSON boolean.
    const std::string follow = followPreview ? "true" : "false";
    // The hat 0 slot has an asset but no hatObject, which is how wearing no hat is modelled. There
    // is no handler for glasses or backpacks, and two tests below rely on that.
    const std::string modelA = R"({"name": "ModelA", "components": [{"type": "KvCharacterAddonsManager",
        "CharacterData": {"asset": "CharactersData/A"}, "listenCharacterManagerEvents": )" +
                               follow + R"(,
        "hatsHandler": {"AddonsHolder": {"ref": "ModelA/Hats"}, "Hats": [
            {"addon": {"asset": "CharactersData/Addons/AHat0"}},
            {"addon": {"asset": ")" +
                               hat3Asset + R"("}, "hatObject": )" + Ref("ModelA/Hats/Hat3", false) + R"(}]},
        "hairHandler": {"AddonsHolder": {"ref": "ModelA/Hair"}, "Hairs": [
            {"addon": {"asset": "CharactersData/Addons/AHair"}, "hairRenderer": )" +
                               Ref("ModelA/Hair/Hair", true) + R"(}]},
        "torsoHandler": {"AddonsHolder": {"ref": "ModelA/Torso"}, "Torso": [
            {"addon": {"asset": "CharactersData/Addons/ATee"}, "torsoRenderer": )" +
                               Ref("ModelA/Torso/Tee", true) + R"(},
            {"addon": {"asset": "CharactersData/Addons/AOverall"}, "torsoRenderer": )" +
                               Ref("ModelA/Torso/Overall", true) + R"(}]},
        "legsHandler": {"AddonsHolder": {"ref": "ModelA/Legs"}, "Legs": [
            {"addon": {"asset": "CharactersData/Addons/ALegs"}, "legsRenderer": )" +
                               Ref("ModelA/Legs/Legs", true) + R"(}]}}],
      "children": [{"name": "Hats", "children": [{"name": "Hat3"}]},
                   {"name": "Hair", "children": [)" +
                               Renderer("Hair") + R"(]},
                   {"name": "Torso", "children": [)" +
                               Renderer("Tee") + "," + Renderer("Overall") + R"(]},
                   {"name": "Legs", "children": [)" +
                               Renderer("Legs") + R"(]}]})";
    // Unlike model A, this one starts with its hat and overall inactive, so a shown Hat1 proves
    // that a preview reached it. It has no hair handler, and its hat and torso handlers have no
    // AddonsHolder, which covers the paths where those are unset.
    const std::string modelB = R"({"name": "ModelB", "components": [{"type": "KvCharacterAddonsManager",
        "CharacterData": {"asset": "CharactersData/B"}, "listenCharacterManagerEvents": )" +
                               follow + R"(,
        "hatsHandler": {"Hats": [{"addon": {"asset": "CharactersData/Addons/BHat1"}, "hatObject": )" +
                               Ref("ModelB/Hats/Hat1", false) + R"(}]},
        "torsoHandler": {"Torso": [{"addon": {"asset": "CharactersData/Addons/BOverall"}, "torsoRenderer": )" +
                               Ref("ModelB/Torso/Overall", true) + R"(}]},
        "legsHandler": {"AddonsHolder": {"ref": "ModelB/Legs"}, "Legs": [
            {"addon": {"asset": "CharactersData/Addons/BLegs"}, "legsRenderer": )" +
                               Ref("ModelB/Legs/Legs", true) + R"(}]}}],
      "children": [{"name": "Hats", "children": [{"name": "Hat1", "active": false}]},
                   {"name": "Torso", "children": [)" +
                               Renderer("Overall", false) + R"(]},
                   {"name": "Legs", "children": [)" +
                               Renderer("Legs") + R"(]}]})";
    return R"({"objects": [)" + modelA + "," + modelB + "]}";
}

// WardrobeKit supplies Boot, Shown and the asset lookups, so test bodies can call them
// unqualified.
class KvCharacterAddonsManagerTest : public ::testing::Test, public WardrobeKit {
protected:
    static std::string HairMesh() {
        return engine::SceneObject::Find("ModelA/Hair/Hair")->GetComponent<engine::MeshRenderer>()->mesh;
    }
};

// With following off, the model of the selected character is dressed during Boot: the checks on A
// come before any event is raised. Hat3 was authored shown, so finding it hidden proves the pass
// ran.
TEST_F(KvCharacterAddonsManagerTest, SelectedCharactersModelWearsItsAddonsAndOtherModelsIgnoreRefresh) {
    Boot(Scene(false));
    // A is selected and wears no hat (id 0), its full hair, the tee and its legs.
    EXPECT_FALSE(Shown("ModelA/Hats/Hat3"));
    EXPECT_TRUE(Shown("ModelA/Hair/Hair"));
    EXPECT_EQ(HairMesh(), "Sphere");
    EXPECT_TRUE(Shown("ModelA/Torso/Tee"));
    EXPECT_FALSE(Shown("ModelA/Torso/Overall"));
    EXPECT_TRUE(Shown("ModelA/Legs"));
    // B is not the selected character: its model keeps what it was authored with.
    KvCharacterManagerEvent::RefreshUI();
    // These are exactly the authored states: hat and overall inactive, legs active.
    EXPECT_FALSE(Shown("ModelB/Hats/Hat1"));
    EXPECT_FALSE(Shown("ModelB/Torso/Overall"));
    EXPECT_TRUE(Shown("ModelB/Legs"));
}

// The hair mesh depends on the hat, so each change of hat must also update the hair. The test goes
// from no hat to hat 3 and back, since a one-way check would miss hair that stays cut.
TEST_F(KvCharacterAddonsManagerTest, HairIsFullUnderHatZeroAndHalfUnderAPreviewedHat) {
    Boot(Scene(true));
    KvCharacterManagerEvent::LoadCharacter(A(), false);
    EXPECT_EQ(HairMesh(), "Sphere");
    EXPECT_FALSE(Shown("ModelA/Hats/Hat3"));

    // Passing false previews the add-on without asking for it to be worn.
    KvCharacterManagerEvent::LoadAddon(Addon("AHat3"), false);
    EXPECT_TRUE(Shown("ModelA/Hats/Hat3"));
    EXPECT_TRUE(Shown("ModelA/Hair/Hair"));
    EXPECT_EQ(HairMesh(), "Cylinder");

    // Hat 0 has no object to show, so previewing it only hides Hat3 and brings the full hair mesh
    // back.
    KvCharacterManagerEvent::LoadAddon(Addon("AHat0"), false);
    EXPECT_FALSE(Shown("ModelA/Hats/Hat3"));
    EXPECT_EQ(HairMesh(), "Sphere");
}

// A is the selected character here, yet its model is not dressed at boot because it follows the
// preview. Dressing it would have hidden Hat3, as in the first test.
TEST_F(KvCharacterAddonsManagerTest, ModelFollowingThePreviewIgnoresAnotherCharactersPreview) {
    Boot(Scene(true));
    KvCharacterManagerEvent::LoadCharacter(B(), false);
    KvCharacterManagerEvent::LoadAddon(Addon("BHat1"), false);
    EXPECT_TRUE(Shown("ModelB/Hats/Hat1"));
    EXPECT_TRUE(Shown("ModelA/Hats/Hat3"));  // untouched since A was never previewed
}

TEST_F(KvCharacterAddonsManagerTest, FullTorsoHidesTheLegsOfItsOwnCharactersModelOnly) {
    KvCharacterManager* manager = Boot(Scene(true));
    // Selecting an add-on acts on the loaded character, so A has to be loaded first.
    KvCharacterManagerEvent::LoadCharacter(A(), false);
    KvCharacterManagerEvent::SelectAddon(Addon("AOverall"));
    // Stops the test if the selection was refused, because the visibility checks below would then
    // say nothing about full torsos.
    ASSERT_TRUE(A()->IsSelectedAddon(Addon("AOverall")));
    EXPECT_TRUE(Shown("ModelA/Torso/Overall"));
    EXPECT_FALSE(Shown("ModelA/Torso/Tee"));
    // This is the legs holder, not the renderer inside it. Model B's holder stays shown, since the
    // overall was put on A.
    EXPECT_FALSE(Shown("ModelA/Legs"));
    EXPECT_TRUE(Shown("ModelB/Legs"));

    KvCharacterManagerEvent::SelectAddon(Addon("ATee"));
    EXPECT_TRUE(Shown("ModelA/Torso/Tee"));
    // Changing back to a torso that is not full must undo the hiding, or the legs would stay gone
    // for good.
    EXPECT_TRUE(Shown("ModelA/Legs"));
    EXPECT_EQ(manager->LoadedCharacterData(), A());
}

// Raises enable and disable requests for character A and checks the holder object of each type.
// Model B also has a legs holder, so the final check shows that disabling A's legs did not reach
// it.
TEST_F(KvCharacterAddonsManagerTest, HolderRequestsReachOnlyTheNamedCharactersModel) {
    struct Case {
        KvCharacterAddonsManagerEvents kind;
        Type type;
        const char* holder;
        // The state expected of the holder after the request.
        bool shown;
    };
    // One boot serves all cases, so their order matters: the second case shows again the hair that
    // the first one hid. The glasses case has no handler on the model and must leave the hats
    // holder alone.
    Boot(Scene(false));
    for (const Case& c :
         {Case{KvCharacterAddonsManagerEvents::DisableAddon, Type::Hair, "ModelA/Hair", false},
          Case{KvCharacterAddonsManagerEvents::EnableAddon, Type::Hair, "ModelA/Hair", true},
          Case{KvCharacterAddonsManagerEvents::DisableAddon, Type::Legs, "ModelA/Legs", false},
          Case{KvCharacterAddonsManagerEvents::DisableAddon, Type::Glasses, "ModelA/Hats", true}}) {
        if (c.kind == KvCharacterAddonsManagerEvents::DisableAddon) {
            KvCharacterAddonsManagerEvent::DisableAddon(c.type, A());
        } else {
            KvCharacterAddonsManagerEvent::EnableAddon(c.type, A());
        }
        EXPECT_EQ(Shown(c.holder), c.shown) << c.holder;
    }
    EXPECT_TRUE(Shown("ModelB/Legs"));
}

// The hat slot is authored with a template asset instead of A's own hat 3. The events below name
// A's asset, so the slot object can only appear if the slot was matched to that asset by id rather
// than by pointer.
TEST_F(KvCharacterAddonsManagerTest, TemplateSlotsArePointedAtTheCharactersOwnAssetsById) {
    Boot(Scene(true, "Templates/Hat3"));
    auto* model = engine::SceneObject::Find("ModelA")->GetComponent<KvCharacterAddonsManager>();
    ASSERT_NE(model, nullptr);
    KvCharacterManagerEvent::LoadCharacter(A(), false);
    KvCharacterManagerEvent::UnlockAddon(Addon("AHat3"), true);  // unlocks and wears A's own hat 3
    ASSERT_TRUE(A()->IsSelectedAddon(Addon("AHat3")));
    EXPECT_TRUE(Shown("ModelA/Hats/Hat3"));
    EXPECT_EQ(HairMesh(), "Cylinder");
}

// Mended: the "debugger break" for a previewed character without an add-on of a type
// is one log line per character and type, and the pass goes on with the other types.
TEST_F(KvCharacterAddonsManagerTest, PreviewOfACharacterLackingATypeLogsItOnceAndDressesTheRest) {
    Boot(Scene(true));
    // Capturing starts after Boot, so only lines logged by the previews below are counted.
    engine::Log::Capture log;
    KvCharacterManagerEvent::LoadCharacter(A(), false);
    // The repeat is deliberate: a line logged on each pass would give a count of 2 below.
    KvCharacterManagerEvent::LoadCharacter(A(), false);
    EXPECT_EQ(1u, log.Count("character 1 has no Glasses add-on"));
    EXPECT_EQ(1u, log.Count("character 1 has no BackPack add-on"));
    // A does have hats, and wearing hat 0 must not be mistaken for lacking the type.
    EXPECT_EQ(0u, log.Count("has no Hat add-on"));
    EXPECT_TRUE(Shown("ModelA/Torso/Tee"));
    EXPECT_EQ(HairMesh(), "Sphere") << "no hat shown: full hair";
    // Model B's handlers have no holders and its hat slot's object is unset for hat 0: skipped.
    KvCharacterManagerEvent::LoadCharacter(B(), false);
    // A different character gets its own line, so the once-only rule does not silence B after A
    // was reported.
    EXPECT_EQ(1u, log.Count("character 2 has no Hair add-on"));
}

}  // namespace
