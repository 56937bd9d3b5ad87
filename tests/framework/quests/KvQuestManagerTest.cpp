/*
 * Checks the quest manager from first start through progress, completion, claiming and restart.
 * Each test boots a sandbox on the fixture quests, moves objectives along through hand-driven
 * trackers, then compares the quest assets in memory with the JSON the manager saved in Prefs.
 * Quests, objectives and trackers are fetched by name from the loaded assets, so they can be used
 * only after the engine is started, and trackers only while their quest is being tracked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/data/KvJsonHelper.h"
#include "engine/log/Log.h"
#include "framework/flow/KvGameManager.h"
#include "framework/quests/KvQuestData.h"
#include "framework/quests/KvQuestManagerEvent.h"
#include "framework/quests/KvRewardBase.h"
#include "tests/framework/RecordLog.h"
#include "tests/framework/quests/QuestKit.h"

namespace {

using Korvane::Systems::Quest::KvPointsReward;
using Korvane::Systems::Quest::KvQuestData;
using Korvane::Systems::Quest::KvQuestGiver;
using Korvane::Systems::Quest::KvQuestManagerEvent;
using Korvane::Systems::Quest::KvQuestSo;
using kvtest::CountingTracker;
using kvtest::QuestKit;

// Parses the saved text anew on each call, so the checks see what was written and not the live
// quest assets.
std::vector<KvQuestData> Stored() {
    return KvJsonHelper::FromJson<KvQuestData>(engine::Prefs::GetString(QuestKit::Key()));
}

// The result points into the given vector and is null when the id is absent. Passing Stored()
// directly works only within one expression, because the temporary vector dies at its end; keep
// the vector in a variable to hold on to a quest.
const KvQuestData* StoredQuest(const std::vector<KvQuestData>& stored, int id) {
    for (const auto& q : stored) {
        if (q.id == id) return &q;
    }
    return nullptr;
}

// Nothing is started by the fixture itself: a test calls Boot, or StartEngine and then
// CreateManager when something has to happen between the two.
class KvQuestManagerTest : public ::testing::Test, public QuestKit {};

TEST_F(KvQuestManagerTest, FreshInstallStoresTheAuthoredQuestsAndTracksTheActiveOnes) {
    StartEngine();
    // Must exist before the manager is created, because the events it counts are raised during the
    // manager's start.
    kvtest::RecordLog<KvQuestManagerEvent> checks;
    Manager* manager = CreateManager();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->activeQuests.size(), 1u);
    EXPECT_EQ(manager->activeQuests[0].get(), Q("Q1_Chase"));
    // One tracker for each of the two objectives of Chase, the one quest authored as active.
    EXPECT_EQ(CountingTracker::inits, 2);
    ASSERT_NE(TrackerOf("Chase1"), nullptr);
    EXPECT_EQ(TrackerOf("Chase1")->transform()->parent(), manager->transform());
    EXPECT_EQ(TrackerOf("Chase1")->Objective(), O("Chase1"));
    EXPECT_EQ(O("Nap")->Tracker(), nullptr);
    EXPECT_FALSE(O("Nap")->isTracking);
    // Saved when the stored text was missing, and again when Q1 was added.
    EXPECT_EQ(checks.records.size(), 2u);
    // Compares the whole text, so field order and number format are pinned as well. Climb's
    // progress of 0.5 is its authored value, stored although the quest is not active.
    EXPECT_EQ(
        engine::Prefs::GetString(Key()),
        R"({"items":[{"id":1,"title":"Chase","description":"Chase the mouse twice","isComplete":false,)"
        R"("isClaimed":false,"isActive":true,"objectives":[)"
        R"({"id":1,"objectiveDescription":"First chase","isCompleted":false,"currentProgress":0.0},)"
        R"({"id":2,"objectiveDescription":"Second chase","isCompleted":false,"currentProgress":0.0}]},)"
        R"({"id":2,"title":"Nap","description":"Sleep on the sofa","isComplete":false,"isClaimed":false,)"
        R"("isActive":false,"objectives":[{"id":1,"objectiveDescription":"Nap","isCompleted":false,"currentProgress":0.0}]},)"
        R"({"id":3,"title":"Climb","description":"Climb the fridge","isComplete":false,"isClaimed":false,)"
        R"("isActive":false,"objectives":[{"id":1,"objectiveDescription":"Up","isCompleted":false,"currentProgress":0.5}]}]})");
}

TEST_F(KvQuestManagerTest, TheQuestCompletesWithItsLastObjective) {
    Manager* manager = Boot();
    int completions = 0;
    struct Counter {
        int* count;
        void Hit(KvQuestSo*) { ++*count; }
    } counter{&completions};
    // The event is static and outlives this test, while the counter is a local. It has to be
    // removed again at the end, or a later completion would call into a dead object.
    KvQuestSo::OnQuestComplete.AddListener({&counter, &Counter::Hit});
    // Held as a Ref so the test can see the tracker go: after the next Step the reference reads as
    // empty.
    engine::Ref<CountingTracker> first(TrackerOf("Chase1"));
    first->Finish();
    EXPECT_TRUE(O("Chase1")->isCompleted);
    EXPECT_FALSE(Q("Q1_Chase")->isComplete);
    EXPECT_FALSE(manager->HasClaimableQuest());
    TrackerOf("Chase2")->Finish();
    EXPECT_TRUE(Q("Q1_Chase")->isComplete);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(manager->HasClaimableQuest());
    EXPECT_TRUE(StoredQuest(Stored(), 1)->isComplete);
    sandbox->Step();
    EXPECT_FALSE(first);
    KvQuestSo::OnQuestComplete.RemoveListener({&counter, &Counter::Hit});
}

TEST_F(KvQuestManagerTest, ClaimGivesEveryRewardOnceAndMarksTheQuest) {
    Manager* manager = Boot();
    // Starting at 10 shows that the reward is added to the balance: 10 plus 50 gives 60.
    KvGameManager::SetPoints(10);
    std::vector<int> gems;
    struct Sink {
        std::vector<int>* gems;
        void Got(int value) { gems->push_back(value); }
    } sink{&gems};
    KvGemsReward::OnGettingGemsReward.AddListener({&sink, &Sink::Got});
    TrackerOf("Chase1")->Finish();
    TrackerOf("Chase2")->Finish();
    // Capturing starts after both objectives are finished, so the two "Applied" entries belong to
    // the claim, one for points and one for gems.
    engine::Log::Capture log;
    manager->Claim(Q("Q1_Chase"));
    EXPECT_EQ(KvGameManager::Points(), 60);
    EXPECT_EQ(gems, std::vector<int>{5});
    EXPECT_EQ(log.Count("Applied"), 2u);
    EXPECT_TRUE(Q("Q1_Chase")->isClaimed);
    EXPECT_TRUE(StoredQuest(Stored(), 1)->isClaimed);
    EXPECT_FALSE(manager->HasClaimableQuest());
    EXPECT_TRUE(Q("Q1_Chase")->HasPointsReward());
    EXPECT_TRUE(Q("Q1_Chase")->HasGemsReward());
    EXPECT_EQ(Q("Q1_Chase")->GetPointsRewardsValue(), 50);
    EXPECT_EQ(Q("Q1_Chase")->GetGemsRewardsValue(), 5);
    EXPECT_FALSE(Q("Q3_Climb")->HasPointsReward());
    EXPECT_EQ(Q("Q3_Climb")->GetGemsRewardsValue(), 0);
    KvGemsReward::OnGettingGemsReward.RemoveListener({&sink, &Sink::Got});
}

TEST_F(KvQuestManagerTest, ProgressIsTheShareOfTheTotal) {
    struct Case {
        float current;
        float total;
        float stored;
    };
    // Progress is current divided by total, so 3 of 4 gives 0.75. A total of 0 must give 0 and not
    // a division by zero, and 4 of 4 gives 1.0 without completing the objective, since that takes
    // a separate Finish.
    for (const Case& c : {Case{3, 4, 0.75f}, Case{4, 4, 1.0f}, Case{0, 4, 0.0f}, Case{1, 0, 0.0f}}) {
        Boot();
        TrackerOf("Chase2")->Report(c.current, c.total);
        EXPECT_FLOAT_EQ(O("Chase2")->currentProgress, c.stored) << c.current << "/" << c.total;
        EXPECT_FLOAT_EQ(StoredQuest(Stored(), 1)->objectives[1].currentProgress, c.stored);
        EXPECT_FALSE(O("Chase2")->isCompleted);
    }
}

TEST_F(KvQuestManagerTest, StoredFlagsAndProgressComeBackByIdAndTextsDoNot) {
    // Quest 9 and objective 5 match nothing authored, quest 2 carries old texts, quest 3 lists no
    // objectives, and quest 1 is absent.
    const std::string stored =
        R"({"items":[{"id":9,"title":"Gone","description":"","isComplete":true,"isClaimed":false,"isActive":true,"objectives":[]},)"
        R"({"id":2,"title":"Old title","description":"Old","isComplete":false,"isClaimed":false,"isActive":true,)"
        R"("objectives":[{"id":1,"objectiveDescription":"x","isCompleted":false,"currentProgress":0.25},)"
        R"({"id":5,"objectiveDescription":"none","isCompleted":true,"currentProgress":1}]},)"
        R"({"id":3,"title":"Climb","description":"","isComplete":true,"isClaimed":true,"isActive":false,"objectives":[]}]})";
    Manager* manager = Boot(&stored);
    // Q1 has no stored entry: its authored activity holds; Q2 is active from the stored text.
    ASSERT_EQ(manager->activeQuests.size(), 2u);
    EXPECT_EQ(manager->activeQuests[0].get(), Q("Q1_Chase"));
    EXPECT_EQ(manager->activeQuests[1].get(), Q("Q2_Nap"));
    EXPECT_FLOAT_EQ(O("Nap")->currentProgress, 0.25f);
    EXPECT_TRUE(Q("Q3_Climb")->isClaimed);
    // The stored Climb has no objectives, so its flags are taken over while the authored progress
    // of 0.5 stays.
    EXPECT_FLOAT_EQ(O("Climb")->currentProgress, 0.5f);
    const auto saved = Stored();
    // The save after loading is built from the authored quests, so entries without a match drop
    // out and the old title is replaced.
    EXPECT_EQ(saved.size(), 3u);
    EXPECT_EQ(StoredQuest(saved, 9), nullptr);
    EXPECT_EQ(StoredQuest(saved, 2)->title, "Nap");
    EXPECT_EQ(StoredQuest(saved, 2)->objectives.size(), 1u);
}

TEST_F(KvQuestManagerTest, ProgressSurvivesARestart) {
    Manager* manager = Boot();
    TrackerOf("Chase1")->Finish();
    TrackerOf("Chase2")->Report(1, 3);
    manager->AddToActiveQuest(Q("Q3_Climb"));
    // Carries over nothing but the stored text. The old manager and the trackers belong to the
    // previous sandbox, so the pointer must be assigned again.
    manager = Restart();
    EXPECT_TRUE(O("Chase1")->isCompleted);
    EXPECT_FALSE(O("Chase2")->isCompleted);
    EXPECT_NEAR(O("Chase2")->currentProgress, 1.0f / 3.0f, 1e-6);
    ASSERT_EQ(manager->activeQuests.size(), 2u);
    EXPECT_EQ(manager->activeQuests[1].get(), Q("Q3_Climb"));
    // A completed objective still gets a tracker: only isTracking guards against a second one.
    EXPECT_NE(O("Chase1")->Tracker(), nullptr);
}

TEST_F(KvQuestManagerTest, UnreadableStoredTextIsReplacedByTheAuthoredFlags) {
    // Broken JSON, plain text, items that are not a list, and an id that is not a number must each
    // lead to the authored state, which is then saved.
    for (const std::string stored : {"{", "not json", R"({"items": "x"})", R"({"items":[{"id":"one"}]})"}) {
        Manager* manager = Boot(&stored);
        EXPECT_EQ(manager->activeQuests.size(), 1u) << stored;
        const auto saved = Stored();
        ASSERT_EQ(saved.size(), 3u) << stored;
        EXPECT_TRUE(StoredQuest(saved, 1)->isActive);
    }
}

TEST_F(KvQuestManagerTest, AddingTwiceListsTwiceWithOneTrackerPerObjective) {
    Manager* manager = Boot();
    manager->AddToActiveQuest(Q("Q1_Chase"));
    EXPECT_EQ(manager->activeQuests.size(), 2u);
    // Still 2, as at the start: objectives already being tracked get no second tracker.
    EXPECT_EQ(CountingTracker::inits, 2);
    EXPECT_EQ(manager->transform()->childCount(), 2);
    manager->RemoveFromActiveQuest(Q("Q1_Chase"));
    EXPECT_EQ(manager->activeQuests.size(), 1u);
    EXPECT_FALSE(Q("Q1_Chase")->isActive);
    EXPECT_FALSE(O("Chase1")->isTracking);
    // The trackers leave the manager's children by the next frame, so the count is checked after a
    // step.
    sandbox->Step();
    EXPECT_EQ(manager->transform()->childCount(), 0);
}

TEST_F(KvQuestManagerTest, RemovingKeepsCompletionAndHasClaimableLooksAtActiveQuestsOnly) {
    Manager* manager = Boot();
    TrackerOf("Chase1")->Finish();
    TrackerOf("Chase2")->Finish();
    manager->RemoveFromActiveQuest(Q("Q1_Chase"));
    EXPECT_TRUE(Q("Q1_Chase")->isComplete);
    // The quest is complete and unclaimed, but it has left the active list, so it no longer
    // counts.
    EXPECT_FALSE(manager->HasClaimableQuest());
    EXPECT_FALSE(StoredQuest(Stored(), 1)->isActive);
    EXPECT_TRUE(StoredQuest(Stored(), 1)->isComplete);
    // There is nothing to compare here: the call merely has to cope with null arguments and
    // return.
    manager->CompleteObjective(nullptr, nullptr);
}

TEST_F(KvQuestManagerTest, AutoLoadTakesEveryQuestUnderThePathAndTheGiverHandsOneOut) {
    StartEngine();
    // Passing fields replaces the default totalQuests list, so the three quests found below can
    // come only from the automatic load.
    Manager* manager = CreateManager(R"("autoLoadQuests": true)");
    ASSERT_EQ(manager->totalQuests.size(), 3u);
    EXPECT_EQ(manager->totalQuests[0].get(), Q("Q1_Chase"));
    EXPECT_EQ(manager->totalQuests[2].get(), Q("Q3_Climb"));
    // The giver gets a quest but no manager, so it has to reach the running one by itself.
    auto* giver = sandbox->CreateWith<KvQuestGiver>("Giver");
    giver->quest = Q("Q2_Nap");
    giver->GiveQuest();
    ASSERT_EQ(manager->activeQuests.size(), 2u);
    EXPECT_TRUE(Q("Q2_Nap")->isActive);
    EXPECT_NE(TrackerOf("Nap"), nullptr);
}

}  // namespace

HC_REGISTER_TYPE(kvtest::CountingTracker, Korvane::Systems::Quest::KvObjectiveProgressTracker)
