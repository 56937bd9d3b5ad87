/*
 * Covers a health store that notifies on each operation, the bar that shows its fraction, a point
 * to aim at and a holder for an integer id. The health fixture writes the notices into one list of
 * strings, so a single comparison checks their order and their values together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "framework/kits/KvHealth.h"
#include "framework/kits/KvHealthBar.h"
#include "framework/kits/KvHittablePoint.h"
#include "framework/kits/KvIdentifier.h"
#include "tests/support/Sandbox.h"

namespace {

// Every notice in order, as "name(value)".
class KvHealthTest : public ::testing::Test {
protected:
    void SetUp() override {
        health = sandbox.CreateWith<KvHealth>("Health");
        Record(health->onSetHealth, "set");
        Record(health->onAddHealth, "add");
        Record(health->onRemoveHealth, "remove");
        Record(health->onHealthChange, "change");
        health->onZeroHealth.AddListener([this] { log.push_back("zero"); });
        health->onGetHealth.AddListener([this] { log.push_back("get"); });
    }

    // Logs the value times 100, cut to an integer, so fractions stay visible: a change to 0.5
    // reads "change(50)" and an amount of 30 reads "remove(3000)". The name is captured by copy
    // because the listener outlives this call.
    void Record(engine::CallbackList<float>& list, std::string name) {
        list.AddListener([this, name](float v) {
            log.push_back(name + "(" + std::to_string(static_cast<int>(v * 100)) + ")");
        });
    }

    engine::test::Sandbox sandbox;
    KvHealth* health = nullptr;
    std::vector<std::string> log;
};

TEST_F(KvHealthTest, StartsAtZeroUntilItsFirstFrameThenAtTheInitialHealth) {
    EXPECT_EQ(0.0f, health->CurrentHealth());
    // The initial health is filled in during the first frame and raises no notice.
    sandbox.Step();
    EXPECT_EQ(100.0f, health->CurrentHealth());
    EXPECT_TRUE(log.empty());
}

TEST_F(KvHealthTest, NoticesRunInOrderAndReportTheRequestedAmount) {
    sandbox.Step();
    struct Case {
        const char* what;
        float start;
        void (KvHealth::*op)(float);
        float amount;
        float stored;
        std::vector<std::string> notices;
    };
    // Stored values stay between 0 and 100, while the add and remove notices report the amount
    // asked for. Removing 150 from 100 stores 0 but logs "remove(15000)". Change reports the
    // fraction, and adding or removing raises it twice. Removing 0 from 0 still raises the zero
    // notice.
    const std::vector<Case> cases = {
        {"overkill",
         100,
         &KvHealth::RemoveHealth,
         150,
         0,
         {"set(0)", "change(0)", "remove(15000)", "zero", "change(0)"}},
        {"overheal",
         100,
         &KvHealth::AddHealth,
         10,
         100,
         {"set(10000)", "change(100)", "add(1000)", "change(100)"}},
        {"nothing from nothing",
         0,
         &KvHealth::RemoveHealth,
         0,
         0,
         {"set(0)", "change(0)", "remove(0)", "zero", "change(0)"}},
        {"plain hit",
         80,
         &KvHealth::RemoveHealth,
         30,
         50,
         {"set(5000)", "change(50)", "remove(3000)", "change(50)"}},
        {"set below zero", 50, &KvHealth::SetHealth, -5, 0, {"set(0)", "change(0)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        health->SetHealth(c.start);
        // Setting the starting value raises notices of its own, which must not count towards the
        // case.
        log.clear();
        (health->*c.op)(c.amount);
        EXPECT_EQ(c.stored, health->CurrentHealth());
        EXPECT_EQ(c.notices, log);
    }
}

TEST_F(KvHealthTest, GetHealthNotifiesAndAnswersTheCurrentHealth) {
    sandbox.Step();
    health->SetHealth(42);
    log.clear();
    // GetHealth raises a notice on each read, while CurrentHealth stays silent, as the empty log
    // of the first test shows.
    EXPECT_EQ(42.0f, health->GetHealth());
    EXPECT_EQ(std::vector<std::string>{"get"}, log);
}

TEST_F(KvHealthTest, HealthBarFollowsTheFractionOnlyWhileEnabled) {
    sandbox.Step();
    engine::SceneObject* barObj = sandbox.Create("Bar");
    auto* filler = barObj->AddComponent<engine::Image>();
    // Inactive until its health and filler are set, so both are in place when the bar is enabled.
    barObj->SetActive(false);
    auto* bar = barObj->AddComponent<KvHealthBar>();
    bar->health = health;
    bar->filler = filler;
    barObj->SetActive(true);

    health->RemoveHealth(25);
    EXPECT_FLOAT_EQ(0.75f, filler->fillAmount());
    // Health falls on to 50, but the disabled bar keeps showing 0.75.
    bar->SetEnabled(false);
    health->RemoveHealth(25);
    EXPECT_FLOAT_EQ(0.75f, filler->fillAmount());
}

TEST(KvHittablePointTest, AimsAtItsPointOrElseItsOwnObject) {
    engine::test::Sandbox sandbox;
    auto* hittable = sandbox.CreateWith<KvHittablePoint>("Target");
    hittable->transform()->SetPosition({1, 2, 3});
    EXPECT_EQ(engine::Vector3(1, 2, 3), hittable->GetHittablePoint());
    hittable->SetHittablePoint({4, 5, 6});
    EXPECT_EQ(engine::Vector3(4, 5, 6), hittable->transform()->position());

    engine::SceneObject* head = sandbox.Create("Head", hittable->transform());
    // With a point assigned, the setter moves that child and leaves the object itself at (4, 5,
    // 6); without one it moves the object.
    hittable->hittablePoint = head->transform();
    hittable->SetHittablePoint({0, 9, 0});
    EXPECT_EQ(engine::Vector3(0, 9, 0), hittable->GetHittablePoint());
    EXPECT_EQ(engine::Vector3(4, 5, 6), hittable->transform()->position());
}

TEST(KvIntIdentifierTest, StoresTheIdItIsGiven) {
    engine::test::Sandbox sandbox;
    auto* id = sandbox.CreateWith<KvIntIdentifier>("Id");
    EXPECT_EQ(0, id->Id());
    // Sets the id through the interface, as a caller that doesn't know the concrete type would.
    IKvSetId<int>& setter = *id;
    setter.SetId(7);
    EXPECT_EQ(7, id->Id());
}

}  // namespace
