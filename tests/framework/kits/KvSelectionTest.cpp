/*
 * Checks how objects are selected and how they are searched for. The first half selects and
 * deselects and verifies that offset, particles, objects and material change together and go back
 * to what they were, including when a tween is interrupted. The second half places colliders
 * around a searcher at the origin and checks which one it returns by distance, tag and filter.
 * Components that read their fields on waking are added to an inactive object, which is activated
 * once it is wired.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/constants/KvConstants.h"
#include "core/utilities/KvUtilities.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "framework/kits/KvSearchByDistance.h"
#include "framework/kits/KvSearchableObject.h"
#include "framework/kits/KvSelectableObject.h"
#include "tests/support/Sandbox.h"

using engine::Vector3;
using Ids = KvConstants::MaterialConstants::ShaderIds;

namespace {

// Compares each component with a small tolerance, for poses reached through a tween, where
// rounding may remain.
void ExpectNear(Vector3 expected, Vector3 actual) {
    EXPECT_NEAR(expected.x, actual.x, 1e-4f);
    EXPECT_NEAR(expected.y, actual.y, 1e-4f);
    EXPECT_NEAR(expected.z, actual.z, 1e-4f);
}

class SelectionOffsetTest : public ::testing::Test {
protected:
    void SetUp() override {
        offset = sandbox.CreateWith<SelectionOffset>("Offset");
        holder = sandbox.Create("Model", offset->transform())->transform();
        // A start away from the origin keeps the two ways back apart: the saved pose is {1, 0, 2},
        // while having no saved pose leads to zero.
        holder->SetLocalPosition({1, 0, 2});
        offset->modelHolder = holder;
        sandbox.Step();
    }

    engine::test::Sandbox sandbox;
    SelectionOffset* offset = nullptr;
    engine::Transform* holder = nullptr;
};

TEST_F(SelectionOffsetTest, WithoutTweeningSelectRaisesAndDeselectReturnsExactly) {
    // With no tween the pose is set at once, so no frame is stepped and the comparison is exact.
    // The rise is one unit in y, and x and z stay as they were.
    offset->useTween = false;
    offset->ApplySelectionOffset();
    EXPECT_EQ(Vector3(1, 1, 2), holder->localPosition());
    offset->RemoveSelectionOffset();
    EXPECT_EQ(Vector3(1, 0, 2), holder->localPosition());
}

TEST_F(SelectionOffsetTest, DeselectBeforeAnySelectionGoesToTheLocalOrigin) {
    // Nothing has been saved yet, so deselecting does not keep the current {1, 0, 2} but moves to
    // zero, with and without a tween. The holder is put back in each round because the round
    // before left it at zero.
    for (bool tween : {false, true}) {
        SCOPED_TRACE(tween);
        holder->SetLocalPosition({1, 0, 2});
        offset->useTween = tween;
        offset->RemoveSelectionOffset();
        sandbox.StepSeconds(0.3f);
        EXPECT_EQ(Vector3::zero(), holder->localPosition());
    }
}

TEST_F(SelectionOffsetTest, SelectingAgainWhileRisingRetargetsInsteadOfClimbing) {
    offset->ApplySelectionOffset();
    sandbox.StepSeconds(0.1f);
    // The holder is part of the way up here. Adding the offset to that pose would end too high,
    // for example at 1.4 from a height of 0.4; the target has to stay at 1.
    offset->ApplySelectionOffset();
    sandbox.StepSeconds(0.5f);
    ExpectNear({1, 1, 2}, holder->localPosition());
    // The saved pose must still be the one from before the first selection. Saving again in
    // mid-rise would make a later deselect stop short of the ground.
    ExpectNear({1, 0, 2}, offset->SavedData().position);
}

TEST_F(SelectionOffsetTest, DeselectWhileRisingGoesBackToThePoseSavedBeforeTheMove) {
    offset->ApplySelectionOffset();
    sandbox.StepSeconds(0.1f);
    // Makes sure that the rise has begun, otherwise the return below would prove nothing.
    EXPECT_GT(holder->localPosition().y, 0.0f);
    offset->RemoveSelectionOffset();
    sandbox.StepSeconds(0.5f);
    ExpectNear({1, 0, 2}, holder->localPosition());
}

TEST(KvSelectableObjectTest, WithOnlyParticlesSetItPlaysTheMatchingBurstAndNothingElse) {
    engine::test::Sandbox sandbox;
    auto* selectable = sandbox.CreateWith<KvSelectableObject>("Selectable");
    auto* particles = selectable->gameObject()->AddComponent<KvSelectionParticles>();
    auto* onSelect = sandbox.CreateWith<engine::ParticleSystem>("SelectFx");
    auto* onDeselect = sandbox.CreateWith<engine::ParticleSystem>("DeselectFx");
    // Both systems are stopped first, so one that is playing later was started by the selectable.
    onSelect->Stop();
    onDeselect->Stop();
    particles->selectionParticles = {onSelect};
    particles->deselectionParticles = {onDeselect};
    // The other parts stay unset, so Select and Deselect also have to cope with missing parts.
    selectable->selectionParticles = particles;

    selectable->Select();
    EXPECT_TRUE(selectable->IsSelected());
    EXPECT_TRUE(onSelect->isPlaying());
    EXPECT_FALSE(onDeselect->isPlaying());
    // Stopped by hand so that the check after Deselect would notice if the selection burst were
    // started again.
    onSelect->Stop();
    selectable->Deselect();
    EXPECT_FALSE(selectable->IsSelected());
    EXPECT_FALSE(onSelect->isPlaying());
    EXPECT_TRUE(onDeselect->isPlaying());
}

TEST(KvSelectableObjectTest, PartsSwitchTogetherOffsetObjectsAndMaterial) {
    engine::test::Sandbox sandbox;
    engine::SceneObject* root = sandbox.Create("Selectable");
    // The root stays inactive while the parts are added and wired, so that they wake with their
    // fields already filled in.
    root->SetActive(false);
    auto* selectable = root->AddComponent<KvSelectableObject>();
    auto* renderer = root->AddComponent<engine::MeshRenderer>();
    auto* material = root->AddComponent<KvSelectionMaterial>();
    material->render = renderer;
    material->selectionType = MaterialSelectionType::Color;
    material->colorSelectionProperties = ColorSelection(false, engine::Color(1, 0, 0, 1), false, {});
    auto* objects = root->AddComponent<KvSelectionObjects>();
    engine::SceneObject* halo = sandbox.Create("Halo");
    objects->selectionObjects = {halo};
    auto* offset = root->AddComponent<SelectionOffset>();
    offset->useTween = false;
    // The model is a child of the root and starts at the local origin, so the raised pose is
    // exactly {0, 1, 0} and the return is zero.
    offset->modelHolder = sandbox.Create("Model", root->transform())->transform();
    selectable->selectionOffset = offset;
    selectable->selectionMaterial = material;
    selectable->selectionObjects = objects;
    root->SetActive(true);

    selectable->Select();
    EXPECT_TRUE(halo->activeSelf());
    EXPECT_EQ(engine::Color(1, 0, 0, 1), renderer->propertyBlock().GetColor(Ids::BaseColor));
    EXPECT_EQ(Vector3(0, 1, 0), offset->modelHolder->localPosition());
    selectable->Deselect();
    EXPECT_FALSE(halo->activeSelf());
    // The renderer had no overrides before the selection, so going back means an empty block, not
    // one that still holds a base colour.
    EXPECT_TRUE(renderer->propertyBlock().isEmpty());
    EXPECT_EQ(Vector3::zero(), offset->modelHolder->localPosition());
}

TEST(KvSelectionMaterialTest, SelectionBlockFollowsTheSelectionType) {
    struct Case {
        MaterialSelectionType type;
        bool emission;
        bool baseMap, baseColor, emissionMap, emissionColor, emissionOn;
    };
    // Texture sets maps only, Color sets colours only, and Both sets the two together. Emission
    // adds the matching emission entries and switches emission on; without it none of them may
    // appear.
    const Case cases[] = {
        {MaterialSelectionType::Texture, false, true, false, false, false, false},
        {MaterialSelectionType::Texture, true, true, false, true, false, true},
        {MaterialSelectionType::Color, false, false, true, false, false, false},
        {MaterialSelectionType::Color, true, false, true, false, true, true},
        {MaterialSelectionType::Both, false, true, true, false, false, false},
        {MaterialSelectionType::Both, true, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        // Gives each row its own number in a failure message: an odd number means that emission is
        // on.
        SCOPED_TRACE(static_cast<int>(c.type) * 2 + c.emission);
        engine::test::Sandbox sandbox;
        engine::SceneObject* obj = sandbox.Create("Look");
        obj->SetActive(false);
        auto* renderer = obj->AddComponent<engine::MeshRenderer>();
        engine::MaterialPropertyBlock before;
        // An override that was there before the selection. It is set before the material component
        // is added, so the component finds it when it wakes.
        before.SetFloat(Ids::EmissionIntensity, 3.0f);
        renderer->SetPropertyBlock(before);
        auto* material = obj->AddComponent<KvSelectionMaterial>();
        material->render = renderer;
        material->selectionType = c.type;
        // The three property sets are all filled in, whichever type is tested, so reading the
        // wrong set would leave an unexpected entry in the block.
        material->textureSelectionProperties = {"tex/base", c.emission, "tex/glow"};
        material->colorSelectionProperties =
            ColorSelection(false, engine::Color(0, 1, 0, 1), c.emission, engine::Color(0, 0, 1, 1));
        material->textureColorSelectionProperties = TextureColorSelection(
            "tex/base", engine::Color(0, 1, 0, 1), c.emission, "tex/glow", engine::Color(0, 0, 1, 1), false);
        obj->SetActive(true);

        material->Select();
        const engine::MaterialPropertyBlock& block = renderer->propertyBlock();
        EXPECT_EQ(c.baseMap, block.HasProperty(Ids::BaseMap));
        EXPECT_EQ(c.baseColor, block.HasProperty(Ids::BaseColor));
        EXPECT_EQ(c.emissionMap, block.HasProperty(Ids::EmissionMap));
        EXPECT_EQ(c.emissionColor, block.HasProperty(Ids::EmissionColor));
        EXPECT_EQ(c.emissionOn, KvUtilities::IsEmissionEnabled(block));
        // The selection block replaces the earlier one instead of being merged into it, so the old
        // override is gone while selected.
        EXPECT_FALSE(block.HasProperty(Ids::EmissionIntensity));

        material->Deselect();
        // Deselecting brings the earlier block back with its value of 3.
        EXPECT_EQ(3.0f, renderer->propertyBlock().GetFloat(Ids::EmissionIntensity));
    }
}

TEST(KvSelectionMaterialTest, AnUnknownSelectionTypeFailsWhenItWakes) {
    engine::test::Sandbox sandbox;
    engine::SceneObject* obj = sandbox.Create("Look");
    obj->SetActive(false);
    auto* material = obj->AddComponent<KvSelectionMaterial>();
    // The object is inactive, so the engine does not wake the component by itself and the call
    // below is where it throws.
    material->selectionType = static_cast<MaterialSelectionType>(3);
    EXPECT_THROW(material->OnCreate(), std::out_of_range);
}

class SearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        search = sandbox.CreateWith<KvSearchByDistance>("Searcher");
        search->transform()->SetPosition({0, 0, 0});
    }

    // Adds a small sphere collider, since the search works on colliders and would not see a bare
    // object. An empty tag leaves the object's tag as created.
    engine::SceneObject* Body(const std::string& name, Vector3 at, const std::string& tag = "") {
        engine::SceneObject* obj = sandbox.Create(name);
        obj->transform()->SetPosition(at);
        obj->AddComponent<engine::SphereCollider>()->SetRadius(0.25f);
        if (!tag.empty()) obj->SetTag(tag);
        return obj;
    }

    engine::test::Sandbox sandbox;
    KvSearchByDistance* search = nullptr;
};

TEST_F(SearchTest, ClosestAndFarthestWithinTheRadiusOptionallyByTag) {
    engine::SceneObject* near = Body("Near", {1, 0, 0});
    engine::SceneObject* mid = Body("Mid", {0, 2, 0}, "Player");
    engine::SceneObject* far = Body("Far", {0, 0, 4});
    // Shares the tag "Player" with Mid but lies 9 units away. The farthest search must still give
    // Far at 4 and, by tag, Mid at 2, which shows that the radius applies before distance and tag
    // decide.
    Body("Outside", {9, 0, 0}, "Player");

    EXPECT_EQ(near, search->Search());
    search->searchType = SearchType::Farthest;
    EXPECT_EQ(far, search->Search());
    search->tagFilter = true;
    search->tagToFilter = "Player";
    EXPECT_EQ(mid, search->Search());
    search->tagToFilter = "Enemy";
    EXPECT_EQ(nullptr, search->Search());
    // The tag still matches nothing here, and the unknown search type throws all the same, so an
    // empty result does not hide a bad setting.
    search->searchType = static_cast<SearchType>(2);
    EXPECT_THROW(search->Search(), std::out_of_range);
}

TEST_F(SearchTest, NothingInRangeFindsNothing) {
    Body("Outside", {9, 0, 0});
    EXPECT_EQ(nullptr, search->Search());
}

TEST_F(SearchTest, EmptyTagLogsOnEverySearchAndFindsNothing) {
    Body("Near", {1, 0, 0});
    // The filter is on but no tag has been given. The search then refuses to pick anything,
    // although a body is in range.
    search->tagFilter = true;
    engine::Log::Capture capture;
    EXPECT_EQ(nullptr, search->Search());
    EXPECT_EQ(nullptr, search->Search());
    // Two searches, two messages: the problem is reported each time and not just once.
    EXPECT_EQ(2u, capture.Count("Tag Field Is Empty In Searcher (KvSearchByDistance) Component"));
}

TEST_F(SearchTest, OnlyTheFirstBufferfulOfReportedCollidersIsConsidered) {
    // Twelve bodies from 0.3 to 3.6 units away, two more than the search considers, and all of
    // them in range.
    for (int i = 0; i < 12; ++i) Body("Body" + std::to_string(i), {0.3f * static_cast<float>(i + 1), 0, 0});
    // The order in which physics reports colliders is not assumed. The expected result is built
    // from the same query, taking the first ten as they come.
    const std::vector<engine::Collider*> reported = engine::Physics::OverlapSphere({0, 0, 0}, 5.0f);
    ASSERT_EQ(12u, reported.size());
    std::vector<engine::SceneObject*> firstTen;
    for (int i = 0; i < 10; ++i) firstTen.push_back(reported[i]->gameObject());
    KvUtilities::SortByDistance(firstTen, *search->transform());

    // If the bodies were reported in creation order, the farthest of the ten would be Body9 at
    // 3.0, not Body11 at 3.6. The list is sorted nearest first, so back and front are the two
    // answers.
    search->searchType = SearchType::Farthest;
    EXPECT_EQ(firstTen.back(), search->Search());
    search->searchType = SearchType::Closest;
    EXPECT_EQ(firstTen.front(), search->Search());
}

// Lets through the one name it is given and counts its calls, which shows whether a filter was
// reached at all.
class NameFilter : public KvSearchFilter {
public:
    bool ApplyFilter(engine::SceneObject* obj) override {
        ++calls;
        return obj->name() == allowed;
    }
    std::string allowed;
    int calls = 0;
};

TEST_F(SearchTest, SearchableObjectPassesTheFindThroughItsFiltersInOrder) {
    Body("Near", {1, 0, 0});
    auto* searchable = sandbox.CreateWith<KvSearchableObject>("Searchable");
    // Without a search rule there is nothing to run, and the result is null instead of a failure.
    EXPECT_EQ(nullptr, searchable->Search());

    searchable->searchRule = search;
    auto* pass = searchable->gameObject()->AddComponent<NameFilter>();
    pass->allowed = "Near";
    auto* refuse = searchable->gameObject()->AddComponent<NameFilter>();
    auto* never = searchable->gameObject()->AddComponent<NameFilter>();
    // Of these, pass accepts "Near", the null entry has to be skipped, and refuse has no name set
    // and so rejects the object. The search must stop there: never keeps a count of 0.
    searchable->filters = {pass, nullptr, refuse, never};
    EXPECT_EQ(nullptr, searchable->Search());
    EXPECT_EQ(1, pass->calls);
    EXPECT_EQ(1, refuse->calls);
    EXPECT_EQ(0, never->calls);

    // With the accepting filter alone, the object found by the rule comes back unchanged.
    searchable->filters = {pass};
    EXPECT_EQ("Near", searchable->Search()->name());
}

}  // namespace
