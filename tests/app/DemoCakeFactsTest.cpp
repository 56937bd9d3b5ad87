// The demo's observer tells the cake prank and the mouse-cage game in game terms, for a scripted run
// to wait on: "cake lit", "granny blasted", "cake back", "cage open", "mouse caught", "cage closed".
#include <gtest/gtest.h>

#include "DemoObserver.h"
#include "engine/object/SceneObject.h"
#include "support/FirstPlay.h"
#include "support/Sandbox.h"
#include "tests/world/cake/RentedCake.h"
#include "world/cake/CakeEvent.h"
#include "world/cake/CakeInteractable.h"
#include "world/granny/CakeGrannyEvent.h"
#include "world/mousecage/MouseCage.h"
#include "world/mousecage/MouseChaseRat.h"
#include "world/mousecage/MouseChaseRats.h"
#include "world/mousecage/MouseChaseRatsEvent.h"
#include "world/rareitems/MouseCageEvent.h"

namespace {

class DemoCakeFacts : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::SkipFirstPlayTutorial();
        sandbox.StartRun("Level 1");
        Step(3);
        cake_test::RentShippedCake(sandbox);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            sandbox.Step();
            observer.AfterFrame();
        }
    }

    engine::test::Sandbox sandbox;
    DemoObserver observer;
};

TEST_F(DemoCakeFacts, TheCakePrankIsToldInGameTerms) {
    auto* cake = engine::SceneObject::Find("BirthdayCake")->GetComponent<CakeInteractable>();
    ASSERT_NE(cake, nullptr);
    cake->OnInteract();
    Step(2);
    EXPECT_TRUE(observer.Saw("cake lit"));
    EXPECT_FALSE(observer.Saw("cake back"));
    // As if she had walked over: the blast follows two seconds later.
    CakeEvent::GrannyReachedStandPoint();
    Step(60 * 2 + 10);
    EXPECT_TRUE(observer.Saw("granny blasted"));
    // Her chase is over.
    CakeGrannyEvent::ResetCakeGranny();
    Step(2);
    EXPECT_TRUE(observer.Saw("cake back"));
}

TEST_F(DemoCakeFacts, TheMouseCageIsToldInGameTerms) {
    auto* cage = engine::SceneObject::Find("MouseCage")->GetComponent<MouseCage>();
    ASSERT_NE(cage, nullptr);
    MouseCageEvent::Activate();
    Step(2);
    MouseCageEvent::OpenCage();
    Step(90);
    EXPECT_TRUE(observer.Saw("cage open"));
    for (const auto& rat : cage->rats()->rats()) {
        MouseChaseRatsEvent::RatDetected(rat.get());
        Step(2);
    }
    EXPECT_TRUE(observer.Saw("mouse caught"));
    EXPECT_TRUE(observer.Saw("cage closed"));
    int caught = 0;
    for (const std::string& e : observer.events()) caught += e == "caught a mouse from the cage";
    EXPECT_EQ(caught, static_cast<int>(cage->rats()->rats().size()));
}

}  // namespace
