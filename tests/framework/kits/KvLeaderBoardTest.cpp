/*
 * Covers a leader board that composes score entries, from the player's profile or from made-up
 * names, and the row that displays one player. Tests read the composed entry back through a static
 * accessor, since nothing is sent. Reachability and the stored profile are set up through the
 * platform and preference layers.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>

#include "core/constants/KvConstants.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/kits/KvLeaderBoard.h"
#include "framework/kits/KvUserData.h"
#include "support/Sandbox.h"

namespace {

class KvLeaderBoardTest : public ::testing::Test {
protected:
    engine::test::Sandbox sandbox;
};

TEST_F(KvLeaderBoardTest, EnablingShowsOnlyTheLoadingIndicator) {
    engine::SceneObject* holder = sandbox.Create("Board");
    // The holder stays inactive until the indicator is assigned, because enabling the board is
    // what shows it.
    holder->SetActive(false);
    auto* board = holder->AddComponent<KvLeaderBoard>();
    engine::SceneObject* loading = sandbox.Create("Loading", holder->transform());
    loading->SetActive(false);
    board->loading = loading;
    holder->SetActive(true);
    EXPECT_TRUE(loading->activeSelf());
}

// The cached profile is static for the run, so the cases go from no profile to a profile.
TEST_F(KvLeaderBoardTest, EntryIsComposedOnlyOnlineWithAProfileAndNeverSent) {
    engine::Platform::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // The profile is stored before the offline call, so reachability alone accounts for the
    // missing entry.
    engine::Prefs::SetString("KvUserData", R"({"Name":"Tom","Gender":2,"TimeCreated":637000000000000000})");
    KvLeaderBoard::UploadLeaderboardEntry(10);
    EXPECT_FALSE(KvLeaderBoard::LastComposedEntry().has_value());
    engine::Platform::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    KvLeaderBoard::UploadLeaderboardEntry(10);
    ASSERT_TRUE(KvLeaderBoard::LastComposedEntry().has_value());
    // The name is the profile's name with its creation time appended, and gender 2 is written out
    // as "Female".
    EXPECT_EQ(KvLeaderBoard::LastComposedEntry()->name, "Tom637000000000000000");
    EXPECT_EQ(KvLeaderBoard::LastComposedEntry()->extras, R"({"Gender":"Female"})");
    // Composing the entry must not open an address either.
    EXPECT_TRUE(engine::Platform::OpenedURLs().empty());
}

TEST_F(KvLeaderBoardTest, FakeDataComposesTheFirstMaleNameAndWaits) {
    auto* board = sandbox.CreateWith<KvLeaderBoard>("Board");
    board->UploadFakeData(10, 20);
    ASSERT_TRUE(KvLeaderBoard::LastComposedEntry().has_value());
    const KvLeaderBoard::Entry first = *KvLeaderBoard::LastComposedEntry();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the name may go on after it.
    EXPECT_EQ(first.name.rfind(KvConstants::FakeData::MaleNames.front(), 0), 0u);
    EXPECT_GE(first.score, 10);
    EXPECT_LE(first.score, 20);
    EXPECT_EQ(first.extras, R"({"Gender":"Male"})");
    // Ten frames are too few for the next name, so the entry must still be the first one.
    sandbox.Step(10);
    EXPECT_EQ(KvLeaderBoard::LastComposedEntry()->name, first.name);
}

// Mended: the top of the range was maxScore + 1, which overflows at the int limit (UBSan aborted).
TEST_F(KvLeaderBoardTest, FakeDataAtTheIntLimitSaturates) {
    auto* board = sandbox.CreateWith<KvLeaderBoard>("Board");
    board->UploadFakeData(INT_MAX - 10, INT_MAX);
    ASSERT_TRUE(KvLeaderBoard::LastComposedEntry().has_value());
    // No upper check is needed, since an int can't exceed INT_MAX.
    EXPECT_GE(KvLeaderBoard::LastComposedEntry()->score, INT_MAX - 10);
    auto* top = sandbox.CreateWith<KvLeaderBoard>("Top");
    // With both bounds at the limit only one score is possible, so the result can be compared
    // exactly.
    top->UploadFakeData(INT_MAX, INT_MAX);
    EXPECT_EQ(KvLeaderBoard::LastComposedEntry()->score, INT_MAX);
}

TEST_F(KvLeaderBoardTest, RowShowsRankIconAndGender) {
    engine::SceneObject* rowObject = sandbox.Create("Row");
    auto* row = rowObject->AddComponent<KvLeaderBoardDataRow>();
    auto* rankText = sandbox.Create("Rank", rowObject->transform())->AddComponent<engine::Text>();
    auto* scoreIcon = sandbox.Create("Icon", rowObject->transform())->AddComponent<engine::Image>();
    auto* genderIcon = sandbox.Create("Gender", rowObject->transform())->AddComponent<engine::Image>();
    // The sprites are told apart by address, so blank ones will do.
    engine::Sprite first, male, female;
    row->userRank = rankText;
    row->userScoreIcon = scoreIcon;
    row->genderIcon = genderIcon;
    row->firstRankScoreSprite = &first;
    row->maleSprite = &male;
    row->femaleSprite = &female;
    // Rank 2 is shown before and after rank 1. At first the icon stays empty; later it keeps the
    // first-rank sprite, because only rank 1 writes it.
    row->SetRank(2);
    EXPECT_EQ(rankText->text(), "2");
    EXPECT_EQ(scoreIcon->sprite.get(), nullptr);
    row->SetRank(1);
    EXPECT_EQ(rankText->text(), "1");
    EXPECT_EQ(scoreIcon->sprite.get(), &first);
    row->SetRank(2);
    EXPECT_EQ(scoreIcon->sprite.get(), &first);
    struct Case {
        Gender gender;
        engine::Sprite* shown;
    };
    // None falls back to the male sprite. Female stands between the two, so the last case has to
    // switch the icon back.
    for (const Case& c :
         {Case{Gender::None, &male}, Case{Gender::Female, &female}, Case{Gender::Male, &male}}) {
        row->SetGender(c.gender);
        EXPECT_EQ(genderIcon->sprite.get(), c.shown);
    }
    // A value outside the enumeration is refused instead of falling back as None does.
    EXPECT_THROW(row->SetGender(static_cast<Gender>(7)), std::out_of_range);
}

}  // namespace
