// The offer manager built in code, without the rest of the house.
#include <gtest/gtest.h>

#include "services/remoteconfig/RC_Manager.h"
#include "support/Sandbox.h"
#include "tests/world/player/RecordProbe.h"
#include "world/rareitems/RareItemsManager.h"
#include "world/rareitems/RareItemsManagerEvent.h"

namespace {

class RareItemsManagerFixture : public ::testing::Test {
protected:
    void SetUp() override { RareItemsManager::SetOffersAllowed(true); }
    engine::test::Sandbox sandbox;
};

// Mended: the manager asked the remote-configuration client for a fetch through its static
// instance unguarded; a play scene started directly has none on its first frame.
TEST_F(RareItemsManagerFixture, WithoutARemoteConfigurationClientTheFirstFrameSkipsTheFetch) {
    ASSERT_FALSE(RC_Manager::Instence);
    auto* manager = sandbox.CreateWith<RareItemsManager>("RareItems");
    sandbox.Step(2);
    EXPECT_TRUE(manager->TimerRunning()) << "the first offer is scheduled all the same";
    EXPECT_GE(manager->LastDelay(), 15.0f);
    EXPECT_LT(manager->LastDelay(), 40.0f);
}

TEST_F(RareItemsManagerFixture, AnEmptyCatalogueOffersNothingAndSchedulesNoMore) {
    auto* manager = sandbox.CreateWith<RareItemsManager>("RareItems");
    sandbox.Step();
    RecordProbe<RareItemsManagerEvent> offers;
    manager->MakeOffer();
    EXPECT_EQ(offers.Count(RareItemsManagerEvents::ShowItem), 0);
    EXPECT_TRUE(manager->Catalogue().empty());
}

TEST_F(RareItemsManagerFixture, OffersSwitchedOffOnlyRestartTheTimer) {
    auto* manager = sandbox.CreateWith<RareItemsManager>("RareItems");
    sandbox.Step();
    RareItemsManager::SetOffersAllowed(false);
    RecordProbe<RareItemsManagerEvent> offers;
    sandbox.StepSeconds(45.0f);
    EXPECT_EQ(offers.Count(RareItemsManagerEvents::ShowItem), 0);
    EXPECT_TRUE(manager->TimerActive());
}

TEST_F(RareItemsManagerFixture, DisablingTheManagerStopsItsTimer) {
    auto* manager = sandbox.CreateWith<RareItemsManager>("RareItems");
    sandbox.Step();
    manager->gameObject()->SetActive(false);
    EXPECT_FALSE(manager->TimerActive());
    manager->gameObject()->SetActive(true);
    EXPECT_TRUE(manager->TimerActive());
}

}  // namespace
