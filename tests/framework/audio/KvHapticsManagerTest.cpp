/*
 * Checks the haptics manager against the stored switch and the engine's haptics player, which
 * lists the presets it was given. Switch requests arrive over the event bus, are stored, and are
 * answered with a state notice. Playing goes through the manager's own method, since play requests
 * on the bus have no effect.
 */
#include <gtest/gtest.h>

#include "core/constants/KvConstants.h"
#include "engine/prefs/Prefs.h"
#include "engine/sdk/SdkModule.h"
#include "framework/audio/KvHapticEvent.h"
#include "framework/audio/KvHapticsManager.h"
#include "support/Sandbox.h"
#include "tests/framework/RecordLog.h"

using engine::Prefs;

namespace {

// The game's manager adds nothing; this one only opens the protected play call to the test.
class OpenHapticsManager : public KvHapticsManager {
public:
    using KvHapticsManager::PlayHaptics;
};

class KvHapticsManagerTest : public ::testing::Test {
protected:
    engine::sdk::HapticsPlayer& player() { return engine::SdkModule::Get().Haptics(); }
    engine::test::Sandbox sandbox;
    // Declared after the sandbox, because members are built in order and the manager needs a
    // running engine.
    OpenHapticsManager* manager = sandbox.CreateWith<OpenHapticsManager>("Haptics");
};

// With nothing stored the switch counts as on. Once a value exists only 1 does, so 2 reads as off.
TEST_F(KvHapticsManagerTest, StoredSwitchReadsOnOnlyForOne) {
    EXPECT_TRUE(KvHapticsManager::HapticsOn()) << "fresh install";
    struct Case {
        int stored;
        bool on;
    };
    for (Case c : {Case{0, false}, Case{2, false}, Case{1, true}}) {
        Prefs::SetInt(KvConstants::KvData::KvPrefs::HapticsOn, c.stored);
        EXPECT_EQ(KvHapticsManager::HapticsOn(), c.on) << c.stored;
    }
}

TEST_F(KvHapticsManagerTest, SwitchRequestStoresAndReportsTheValueReadBack) {
    kvtest::RecordLog<KvHapticEvent> records;
    KvHapticEvent::SetHapticsOnStatus(false);
    EXPECT_EQ(Prefs::GetInt(KvConstants::KvData::KvPrefs::HapticsOn), 0);
    KvHapticEvent::SetHapticsOnStatus(true);
    EXPECT_EQ(Prefs::GetInt(KvConstants::KvData::KvPrefs::HapticsOn), 1);
    // Each request, then the manager's state notice.
    ASSERT_EQ(records.records.size(), 4u);
    EXPECT_EQ(records.records[1].Event, KvHapticEvents::OnStateChange);
    EXPECT_FALSE(records.records[1].IsOn);
    EXPECT_EQ(records.records[3].Event, KvHapticEvents::OnStateChange);
    EXPECT_TRUE(records.records[3].IsOn);
}

TEST_F(KvHapticsManagerTest, PlaysThePresetByNumberOnlyWhileOn) {
    manager->PlayHaptics(KvHapticsPresetType::HeavyImpact);
    ASSERT_EQ(player().Played().size(), 1u);
    // The player receives the preset as a plain number, 6 for HeavyImpact, so reordering the enum
    // would change what is played.
    EXPECT_EQ(player().Played()[0], 6);
    EXPECT_TRUE(player().IsInitialized());
    KvHapticEvent::SetHapticsOnStatus(false);
    manager->PlayHaptics(KvHapticsPresetType::Success);
    EXPECT_EQ(player().Played().size(), 1u);
}

// The state notice is only a report: sending it with false leaves the stored switch on. Changing
// it takes a SetHapticsOnStatus request.
TEST_F(KvHapticsManagerTest, PlayRequestsOnTheBusAreIgnored) {
    KvHapticEvent::PlayHaptics(KvHapticsPresetType::Selection);
    KvHapticEvent::OnStateChange(false);
    EXPECT_TRUE(player().Played().empty());
    EXPECT_TRUE(KvHapticsManager::HapticsOn());
}

}  // namespace

HC_REGISTER_TYPE(OpenHapticsManager, KvHapticsManager)
