/*
 * Checks what a mini game's end leaves in its statistics asset: attempts, clear time, rank and
 * best time. The fixture ties a statistics component to the asset and announces a 60 s game. Small
 * helpers then end that game by raising loss, extra time and save events in the order a real
 * ending does. A table of endings covers the arithmetic, and separate tests cover repeated rounds,
 * a disabled component and the lookup of rank icons.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/object/Objects.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/ui/Sprite.h"
#include "progression/minigames/MiniGameEvent.h"
#include "progression/minigames/MiniGameStats.h"
#include "progression/minigames/MiniGameStatsSo.h"
#include "progression/minigames/MiniGamesStatsManager.h"
#include "support/Sandbox.h"

namespace {

// One game's statistics component beside a 60 s game, saving to the shipped food-run asset.
class StatsRig : public ::testing::Test {
protected:
    // The component must exist and hold its asset before ActiveGame is raised, because the timer
    // length of 60 s reaches it through that event.
    void SetUp() override {
        asset = engine::Resources::Load<MiniGameStatsSo>("minigames/FoodRunStats");
        ASSERT_NE(asset, nullptr);
        stats = sandbox.CreateWith<MiniGameStats>("Game");
        stats->stats = asset;
        MiniGameData data;
        data.timerDuration = 60.0f;
        MiniGameEvent::ActiveGame(data);
    }

    engine::test::Sandbox sandbox;
    MiniGameStatsSo* asset = nullptr;
    MiniGameStats* stats = nullptr;
};

// How a game ends, as the timer and the end panel tell it.
void WinWith(float left) {
    // The value is the time left, not the time taken: 40 s left of 60 is stored as 20 s.
    MiniGameStatsEvent::SaveStats(left);
}
// Zero seconds left would read as a 60 s win by the plain subtraction, so the loss has to be
// raised before the save.
void LoseAndGiveUp() {
    MiniGameEvent::LoseGame();
    MiniGameStatsEvent::SaveStats(0.0f);
}
// Saves nothing, since the game goes on. The extra seconds add to the time already played, so a
// later win is measured against both.
void LoseThenExtraTime(float extra) {
    MiniGameEvent::LoseGame();
    MiniGameEvent::GetTime(extra);
}

struct StatsCase {
    const char* name;
    std::function<void()> play;
    int attempts;
    float clearTime;
    // In the table 20 s gives rank 0, 35 s rank 1, 40 s rank 2, 50 s rank 3, and 57 s or more rank
    // 4. A given-up game also shows 0, so the rank alone does not prove a win.
    int rank;
    float best;
};

class StatsCases : public StatsRig, public ::testing::WithParamInterface<StatsCase> {};

TEST_P(StatsCases, StoreTheTimeActuallyPlayedAndItsRank) {
    const StatsCase& c = GetParam();
    c.play();
    EXPECT_EQ(asset->Attempts(), c.attempts);
    EXPECT_NEAR(asset->ClearTime(), c.clearTime, 1e-3f);
    EXPECT_EQ(asset->RankIconId(), c.rank);
    EXPECT_NEAR(asset->BestClearTime(), c.best, 1e-3f);
    // Given-up games expect kNoBestTime and skip this check. For wins the stored timer length
    // stays 60 even after extra time.
    if (c.attempts > 0 && c.best < MiniGameStatsSo::kNoBestTime) {
        EXPECT_FLOAT_EQ(asset->Time(), 60.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Endings, StatsCases,
    ::testing::Values(StatsCase{"Fast", [] { WinWith(40); }, 1, 20, 0, 20},
                      StatsCase{"Quick", [] { WinWith(25); }, 1, 35, 1, 35},
                      StatsCase{"Steady", [] { WinWith(20); }, 1, 40, 2, 40},
                      StatsCase{"Slow", [] { WinWith(10); }, 1, 50, 3, 50},
                      StatsCase{"Close", [] { WinWith(3); }, 1, 57, 4, 57},
                      // A loss counts the attempt only: no clear time, no best time of the full timer.
                      StatsCase{"GivenUp", [] { LoseAndGiveUp(); }, 1, 0, 0, MiniGameStatsSo::kNoBestTime},
                      // After extra time the whole first timer was played as well.
                      StatsCase{"ExtraTime",
                                [] {
                                    LoseThenExtraTime(30);
                                    // 60 s of the first timer plus 30 extra, less 20 left, makes
                                    // 70.
                                    WinWith(20);
                                },
                                1, 70, 4, 70},
                      StatsCase{"TwiceExtraTime",
                                [] {
                                    LoseThenExtraTime(30);
                                    LoseThenExtraTime(30);
                                    // Both extensions count: 60 + 30 + 30 - 25 = 95.
                                    WinWith(25);
                                },
                                1, 95, 4, 95},
                      StatsCase{"ExtraTimeThenGivenUp",
                                [] {
                                    LoseThenExtraTime(30);
                                    LoseAndGiveUp();
                                },
                                1, 0, 0, MiniGameStatsSo::kNoBestTime},
                      // More seconds left than the timer holds never gives a negative time.
                      StatsCase{"ClampedAtZero", [] { WinWith(75); }, 1, 0, 0, 0}),
    [](const ::testing::TestParamInfo<StatsCase>& info) { return std::string(info.param.name); });

TEST_F(StatsRig, BestTimeOnlyImprovesAndAttemptsAddUp) {
    WinWith(30);  // 30 s taken
    MiniGameData data;
    data.timerDuration = 60.0f;
    // Announces a second round, so its time is again counted from a fresh 60 s.
    MiniGameEvent::ActiveGame(data);
    WinWith(10);  // 50 s taken: slower, best stays
    EXPECT_EQ(asset->Attempts(), 2);
    EXPECT_FLOAT_EQ(asset->ClearTime(), 50.0f);
    EXPECT_FLOAT_EQ(asset->BestClearTime(), 30.0f);
    LoseAndGiveUp();
    EXPECT_EQ(asset->Attempts(), 3);
    EXPECT_FLOAT_EQ(asset->BestClearTime(), 30.0f);
    // The rank still belongs to the 50 s win, because giving up raises the attempts and leaves the
    // earlier result alone.
    EXPECT_EQ(asset->RankIconId(), 3);
}

TEST_F(StatsRig, WithoutItsGameEnabledItSavesNothing) {
    // Switched off after the game was announced, so the component already knows the round and
    // still must ignore the save.
    stats->SetEnabled(false);
    WinWith(40);
    EXPECT_EQ(asset->Attempts(), 0);
}

TEST(MiniGamesStatsManagerTest, RankIconsAreCheckedAndTheInstanceGoesWithItsObject) {
    engine::test::Sandbox sandbox;
    // Asked before a manager exists: the static lookup answers null instead of needing an
    // instance.
    EXPECT_EQ(MiniGamesStatsManager::GetRankIcon(0), nullptr);
    std::vector<engine::Sprite*> sprites;
    auto* manager = sandbox.CreateWith<MiniGamesStatsManager>("Ranks");
    for (int i = 0; i < 5; ++i) {
        sprites.push_back(
            engine::Resources::Load<engine::Sprite>("sprites/minigames/rank" + std::to_string(i)));
        ASSERT_NE(sprites.back(), nullptr);
        // Icons go in by ascending number, as the rank id is used as the index into this list.
        manager->rankIcons.emplace_back(sprites.back());
    }
    // A second manager must not replace the first one while that one lives.
    auto* later = sandbox.CreateWith<MiniGamesStatsManager>("Later");
    EXPECT_EQ(MiniGamesStatsManager::Instance(), manager);

    struct Case {
        int id;
        engine::Sprite* icon;
    };
    // The ids -1 and 5 lie just outside the five icons, 0 and 4 are the ends of the valid range.
    for (const Case& c : {Case{-1, nullptr}, Case{0, sprites[0]}, Case{4, sprites[4]}, Case{5, nullptr}}) {
        EXPECT_EQ(MiniGamesStatsManager::GetRankIcon(c.id), c.icon) << c.id;
    }

    engine::DestroyImmediate(manager->gameObject());
    // The later manager still exists but does not move up, so lookups go back to null.
    EXPECT_EQ(MiniGamesStatsManager::Instance(), nullptr);
    EXPECT_EQ(MiniGamesStatsManager::GetRankIcon(0), nullptr);
    (void)later;
}

}  // namespace
