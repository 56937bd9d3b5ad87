/*
 * Drives the hover ray and the slap through stepped frames and player events, and checks what each
 * of them reaches. The hover tests place props around a view, turn it and compare a shared
 * journal, written by the props and by an event listener, so the order of calls and records is
 * tested as well as their content. The slap tests raise Attack and read the outcome from the
 * physics of the props. A scene change is followed by a step before its result is judged, because
 * the hover is updated by frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/IKvEventListener.h"
#include "core/events/KvEventManager.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "support/Sandbox.h"
#include "tests/world/player/RecordProbe.h"
#include "world/player/PCAttackableRaycaster.h"
#include "world/player/PCAttackableRaycasterEvent.h"
#include "world/player/PCInteractableRaycaster.h"
#include "world/player/PCInteractableRaycasterEvent.h"
#include "world/player/PlayerInteractionsEvent.h"
#include "world/props/Attackable.h"
#include "world/props/ItemPhysics.h"
#include "world/props/Pickable.h"

namespace {

// One shared journal of hovers and hover records, in the order they happen.
std::vector<std::string> journal;

// Runs the normal hover behaviour first and then notes the call with the object's name, so a test
// can tell which prop was called and when.
class Lamp : public Interactable {
public:
    void OnHover() override {
        Interactable::OnHover();
        journal.push_back("hover " + gameObject()->name());
    }
    void OnUnHover() override {
        Interactable::OnUnHover();
        journal.push_back("unhover " + gameObject()->name());
    }
};

// Listens for as long as it lives: the constructor registers it and the destructor removes it, so
// the event manager is not left with a pointer to a dead listener.
class HoverJournal : public Korvane::Tools::Events::IKvEventListener<PCInteractableRaycasterEvent> {
public:
    HoverJournal() {
        Korvane::Tools::Events::KvEventManager::AddListener<PCInteractableRaycasterEvent>(this);
    }
    ~HoverJournal() override {
        Korvane::Tools::Events::KvEventManager::RemoveListener<PCInteractableRaycasterEvent>(this);
    }
    // A record without a prop means that the hover ended with nothing new under the ray, and it is
    // written as "record none".
    void OnKvEvent(PCInteractableRaycasterEvent e) override {
        journal.push_back("record " +
                          (e.Interactable ? e.Interactable->gameObject()->name() : std::string("none")));
    }
};

class HoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The journal is a global that outlives each test, so leftovers from an earlier one would
        // break the exact comparisons.
        journal.clear();
        view = sandbox.Create("View")->transform();
        view->SetPosition({0, 1, 0});
        raycaster = view->gameObject()->AddComponent<PCInteractableRaycaster>();
        // All bits set accepts every layer, so the props can stay on their default one.
        raycaster->interactableLayer = ~0;
    }

    // A box of half size 0.1 whose near face is `distance` ahead along the direction.
    template <class T = Lamp>
    T* Place(const std::string& name, engine::Vector3 direction, float distance, bool trigger = false) {
        engine::SceneObject* obj = sandbox.Create(name);
        // The direction must have length 1 for the distance to hold. With distance 2 the centre
        // lies 2.1 away and the near face 2.0 away.
        obj->transform()->SetPosition(view->position() + direction * (distance + 0.1f));
        auto* box = obj->AddComponent<engine::BoxCollider>();
        box->SetSize({0.2f, 0.2f, 0.2f});
        box->SetIsTrigger(trigger);
        return obj->AddComponent<T>();
    }

    // Yaw 0 looks along +z, 90 along +x and -90 along -x, which matches the directions given to
    // Place.
    void Look(float yaw) { view->SetRotation(engine::Quaternion::Euler(0, yaw, 0)); }

    engine::test::Sandbox sandbox;
    engine::Transform* view = nullptr;
    PCInteractableRaycaster* raycaster = nullptr;
    // Declared last and so destroyed first: the listener is gone before the sandbox is torn down.
    HoverJournal hovers;
};

TEST_F(HoverTest, LookingFromOnePropToAnotherEndsOneHoverAndAnnouncesTheNext) {
    Place("A", {0, 0, 1}, 2.0f);
    Place("B", {1, 0, 0}, 2.0f);
    sandbox.Step();
    EXPECT_EQ((std::vector<std::string>{"hover A", "record A"}), journal);
    sandbox.Step(3);
    EXPECT_EQ(2u, journal.size()) << "no record while the same prop stays under the ray";

    journal.clear();
    Look(90);
    sandbox.Step();
    // The old prop is released before the new one is hovered, and the record follows both. A
    // direct switch gives one record, with no "none" in between.
    EXPECT_EQ((std::vector<std::string>{"unhover A", "hover B", "record B"}), journal);

    journal.clear();
    Look(180);
    sandbox.Step();
    EXPECT_EQ((std::vector<std::string>{"unhover B", "record none"}), journal);
    sandbox.Step();
    EXPECT_EQ(2u, journal.size()) << "nothing hovered, nothing to end";
}

TEST_F(HoverTest, TheRayReachesFiveUnitsAndPassesThroughTriggers) {
    struct Case {
        float distance;
        bool trigger;
        bool hovered;
    };
    // The first two cases lie just on either side of the limit, measured to the near face. The
    // third is well within range, so only its being a trigger can keep it from being hovered.
    const Case cases[] = {{4.99f, false, true}, {5.01f, false, false}, {2.0f, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        Lamp* lamp = Place("Lamp", {0, 0, 1}, c.distance, c.trigger);
        sandbox.Step();
        EXPECT_EQ(c.hovered, raycaster->hovered() == lamp);
        // The lamps share one axis, so each must be gone before the next case; the one at 4.99
        // would otherwise be hit instead of the one at 5.01.
        engine::DestroyImmediate(lamp->gameObject());
        sandbox.Step();
    }
    // A trigger in front of a prop does not hide it.
    Place("Fog", {0, 0, 1}, 1.0f, true);
    Lamp* behind = Place("Behind", {0, 0, 1}, 3.0f);
    sandbox.Step();
    EXPECT_EQ(behind, raycaster->hovered());
}

TEST_F(HoverTest, HoldingAnItemOtherCarriablesFreezeTheHover) {
    Lamp* lamp = Place("Lamp", {0, 0, 1}, 2.0f);
    auto* cup = Place<Pickable>("Cup", {1, 0, 0}, 2.0f);
    auto* radio = Place("Radio", {-1, 0, 0}, 2.0f);
    sandbox.Step();
    // From here the cup counts as held. Looking at it must leave the lamp hovered, with neither an
    // unhover nor a record.
    PlayerInteractionsEvent::PickStart(cup);
    journal.clear();

    Look(90);
    sandbox.Step();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(lamp, raycaster->hovered());

    // A prop that is not carriable is hovered as usual.
    Look(-90);
    sandbox.Step();
    EXPECT_EQ(radio, raycaster->hovered());

    // After the release the cup is hovered again.
    PlayerInteractionsEvent::Throw();
    Look(90);
    sandbox.Step();
    EXPECT_EQ(cup, raycaster->hovered());
}

TEST_F(HoverTest, AHoveredPropDestroyedMeanwhileEndsItsHoverWithoutBeingCalled) {
    Lamp* lamp = Place("Lamp", {0, 0, 1}, 2.0f);
    sandbox.Step();
    engine::DestroyImmediate(lamp->gameObject());
    // Cleared after the destruction, so what follows can only come from the next frame. An
    // "unhover Lamp" there would mean that the destroyed prop had been called.
    journal.clear();
    sandbox.Step();
    EXPECT_EQ((std::vector<std::string>{"record none"}), journal);
}

class SlapTest : public ::testing::Test {
protected:
    void SetUp() override {
        view = sandbox.Create("View")->transform();
        view->SetPosition({0, 5, 0});
        slap = view->gameObject()->AddComponent<PCAttackableRaycaster>();
        slap->attackableLayer = ~0;
    }

    // Takes the centre of the box, unlike Place above, which takes the distance to the near face.
    // Gravity is off so the vase stays where it was put.
    ItemPhysics* PlaceVase(engine::Vector3 position, bool trigger = false) {
        engine::SceneObject* obj = sandbox.Create("Vase");
        obj->transform()->SetPosition(position);
        obj->AddComponent<engine::RigidBody>()->SetUseGravity(false);
        auto* box = obj->AddComponent<engine::BoxCollider>();
        box->SetSize({0.2f, 0.2f, 0.2f});
        box->SetIsTrigger(trigger);
        obj->AddComponent<Attackable>();
        return obj->AddComponent<ItemPhysics>();
    }

    static void ExpectVec(engine::Vector3 e, engine::Vector3 a) {
        EXPECT_NEAR(e.x, a.x, 1e-3f);
        EXPECT_NEAR(e.y, a.y, 1e-3f);
        EXPECT_NEAR(e.z, a.z, 1e-3f);
    }

    engine::test::Sandbox sandbox;
    engine::Transform* view = nullptr;
    PCAttackableRaycaster* slap = nullptr;
};

TEST_F(SlapTest, ASlapPushesEverythingInReachAlongTheFlattenedView) {
    // Looking steeply down: the push is still level, at full force.
    view->SetRotation(engine::Quaternion::Euler(60, 0, 0));
    // Pitched 60 degrees down, forward is about (0, -0.87, 0.5). Dropping y and scaling back to
    // length 1 gives (0, 0, 1), hence the expected velocity of 10 along z; without the rescaling
    // it would be 5.
    const engine::Vector3 ahead = view->forward();
    ItemPhysics* near = PlaceVase(view->position() + ahead * 0.8f);
    ItemPhysics* far = PlaceVase(view->position() + ahead * 1.6f);
    sandbox.Step();
    PlayerInteractionsEvent::Attack();
    // Both vases stand on the same line, so this also shows that the slap does not stop at the
    // first one.
    for (ItemPhysics* vase : {near, far}) {
        EXPECT_TRUE(vase->CheckCollisions());
        ExpectVec({0, 0, 10}, vase->Rb()->velocity());
    }
}

TEST_F(SlapTest, TheSweepReachesItsDistancePlusItsRadiusAndIgnoresTriggers) {
    struct Case {
        float nearFace;
        bool trigger;
        bool hit;
    };
    // 2.4 and 2.6 bracket the full reach, and the trigger at 1.0 is close enough that distance
    // cannot explain the miss.
    const Case cases[] = {{2.4f, false, true}, {2.6f, false, false}, {1.0f, true, false}};
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nearFace);
        // Vases from earlier cases are not removed. Moving the view to x = 10, 20 and 30 keeps
        // them out of reach instead.
        view->SetPosition({x += 10.0f, 5, 0});
        ItemPhysics* vase = PlaceVase(view->position() + engine::Vector3{0, 0, c.nearFace + 0.1f}, c.trigger);
        sandbox.Step();
        PlayerInteractionsEvent::Attack();
        EXPECT_EQ(c.hit, vase->CheckCollisions());
    }
}

TEST_F(SlapTest, AHeldWeaponSwitchesTheSlapOff) {
    ItemPhysics* vase = PlaceVase(view->position() + engine::Vector3{0, 0, 1});
    sandbox.Step();
    PCAttackableRaycasterEvent::SetActive(false);
    PlayerInteractionsEvent::Attack();
    EXPECT_FALSE(vase->CheckCollisions());
    PlayerInteractionsEvent::AttackStart();
    EXPECT_FALSE(vase->CheckCollisions()) << "only the hit moment slaps";
    // The same vase in the same place is now hit, so the earlier misses were not a matter of aim.
    // The switch takes effect without a step.
    PCAttackableRaycasterEvent::SetActive(true);
    PlayerInteractionsEvent::Attack();
    EXPECT_TRUE(vase->CheckCollisions());
}

}  // namespace
