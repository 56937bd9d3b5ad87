/*
 * Composes score entries for a leaderboard and fills the texts and sprites of its rows. Enabling
 * the panel fetches the player's profile if none is cached and shows the loading indicator. Real
 * and fake uploads both write the same static _lastComposed, so a new entry replaces the one
 * before, whichever panel made it. The profile cache is static as well, and both are emptied
 * together by the run reset. Row setters skip a text or image that is not assigned.
 */
#include "framework/kits/KvLeaderBoard.h"

#include <climits>
#include <stdexcept>

#include "core/constants/KvConstants.h"
#include "core/utilities/KvUtilities.h"
#include "engine/data/JsonUtility.h"
#include "engine/math/Random.h"
#include "engine/platform/Platform.h"
#include "framework/kits/KvLocalClock.h"
#include "framework/kits/KvUserData.h"

namespace {

// These names end up in the entry's extras JSON, so they are data rather than display text, and a
// changed spelling changes what is composed.
const char* GenderName(Gender gender) {
    switch (gender) {
        case Gender::None:
            return "None";
        case Gender::Male:
            return "Male";
        case Gender::Female:
            return "Female";
    }
    return "";
}

// One past the highest score, held at the int range: at the limit the top score itself is left out.
int InclusiveEnd(int maxScore) {
    // Adding 1 to INT_MAX would be signed overflow, which is undefined. A maxScore of 500 gives
    // 501, so a draw that excludes its upper end can still return 500.
    return maxScore == INT_MAX ? INT_MAX : maxScore + 1;
}

}  // namespace

void KvLeaderBoard::Reflect(engine::TypeBuilder<KvLeaderBoard>& r) {
    r.Field("ascendingOrder", &KvLeaderBoard::ascendingOrder)
        .Field("leaderBoardDataRowTemplate", &KvLeaderBoard::leaderBoardDataRowTemplate)
        .Field("contentRt", &KvLeaderBoard::contentRt)
        .Field("loading", &KvLeaderBoard::loading)
        .Field("maxEntries", &KvLeaderBoard::maxEntries);
}

void KvLeaderBoard::OnEnable() {
    GetLeaderBoard(false);
}

void KvLeaderBoard::GetLeaderBoard(bool) {
    if (!_dataRowArr) _dataRowArr.emplace();
    // Fetched only while the shared cache is empty, so a profile found earlier in the run is
    // reused.
    if (!_userData) _userData = KvUserData::GetUserData();
    if (loading) loading->SetActive(true);
}

std::string KvLeaderBoard::ExtrasJson(Gender gender) {
    return engine::JsonUtility::ToJson(LeaderboardExtras(GenderName(gender)));
}

void KvLeaderBoard::UploadLeaderboardEntry(int score) {
    // Offline nothing is composed, and _lastComposed keeps whatever entry it had.
    if (engine::Platform::internetReachability() == engine::NetworkReachability::NotReachable) return;
    // The upload is static and may run before a panel was ever enabled, so it fills the cache
    // itself.
    if (!_userData) _userData = KvUserData::GetUserData();
    if (!_userData) return;
    // The creation time is appended straight to the name, which keeps players who share a name
    // apart as long as their creation times differ.
    _lastComposed =
        Entry{_userData->Name + std::to_string(_userData->TimeCreated), score, ExtrasJson(_userData->Gender)};
}

void KvLeaderBoard::UploadFakeData(int minScore, int maxScore) {
    StartRoutine(UploadFakeDataRoutine(minScore, maxScore));
}

// Each entry waits for an acknowledgement that never comes, so only the first is composed; the
// routine ends with the panel's object.
engine::Routine KvLeaderBoard::UploadFakeDataRoutine(int minScore, int maxScore) {
    // Pairs each name list with the gender its entries get; the lists are held by pointer, so they
    // are not copied into the routine.
    const std::pair<const std::vector<std::string>*, Gender> lists[] = {
        {&KvConstants::FakeData::MaleNames, Gender::Male},
        {&KvConstants::FakeData::FemaleNames, Gender::Female}};
    for (const auto& [names, gender] : lists) {
        for (const std::string& name : *names) {
            // The tick count sets apart entries composed from the same name at different moments.
            _lastComposed = Entry{name + std::to_string(KvLocalClock::UtcNowTicks()),
                                  engine::Random::Range(minScore, InclusiveEnd(maxScore)), ExtrasJson(gender)};
            co_await engine::WaitUntil{[] { return false; }};
        }
    }
    if (engine::Platform::isEditor()) engine::Log::Info("Data Upload Complete");
}

void KvLeaderBoardDataRow::Reflect(engine::TypeBuilder<KvLeaderBoardDataRow>& r) {
    r.Field("userRank", &KvLeaderBoardDataRow::userRank)
        .Field("userName", &KvLeaderBoardDataRow::userName)
        .Field("userScore", &KvLeaderBoardDataRow::userScore)
        .Field("rowBg", &KvLeaderBoardDataRow::rowBg)
        .Field("userScoreIcon", &KvLeaderBoardDataRow::userScoreIcon)
        .Field("genderIcon", &KvLeaderBoardDataRow::genderIcon)
        .Field("userRowSprite", &KvLeaderBoardDataRow::userRowSprite)
        .Field("nonUserRowSprite", &KvLeaderBoardDataRow::nonUserRowSprite)
        .Field("firstRankScoreSprite", &KvLeaderBoardDataRow::firstRankScoreSprite)
        .Field("noFirstRankScoreSprite", &KvLeaderBoardDataRow::noFirstRankScoreSprite)
        .Field("maleSprite", &KvLeaderBoardDataRow::maleSprite)
        .Field("femaleSprite", &KvLeaderBoardDataRow::femaleSprite);
}

void KvLeaderBoardDataRow::SetRank(int rank) {
    // Only rank 1 touches the score icon, and it does so even without a userRank text; other ranks
    // leave the current sprite in place.
    if (rank == 1) ApplyFirstRankScoreIcon();
    if (userRank) userRank->SetText(KvUtilities::ConvertNumberToShorthand(rank));
}

void KvLeaderBoardDataRow::SetName(const std::string& uName) {
    if (userName) userName->SetText(uName);
}

void KvLeaderBoardDataRow::SetScore(int score) {
    if (userScore) userScore->SetText(KvUtilities::ConvertNumberToShorthand(score));
}

// None shares the male sprite. The throw sits after the switch, so a newly added enumerator throws
// until it gets a case here, whether or not a genderIcon is assigned.
void KvLeaderBoardDataRow::SetGender(Gender gender) {
    switch (gender) {
        case Gender::None:
        case Gender::Male:
            if (genderIcon) genderIcon->sprite = maleSprite;
            return;
        case Gender::Female:
            if (genderIcon) genderIcon->sprite = femaleSprite;
            return;
    }
    throw std::out_of_range("gender");
}

void KvLeaderBoardDataRow::ApplyUserBackground() {
    // Without a userRowSprite the row keeps the background it already has.
    if (rowBg && userRowSprite) rowBg->sprite = userRowSprite;
}

void KvLeaderBoardDataRow::ApplyNonUserBackground() {
    if (rowBg && nonUserRowSprite) rowBg->sprite = nonUserRowSprite;
}

void KvLeaderBoardDataRow::ApplyFirstRankScoreIcon() {
    if (userScoreIcon && firstRankScoreSprite) userScoreIcon->sprite = firstRankScoreSprite;
}

void KvLeaderBoardDataRow::ApplyNoFirstRankScoreIcon() {
    if (userScoreIcon && noFirstRankScoreSprite) userScoreIcon->sprite = noFirstRankScoreSprite;
}

HC_REGISTER_TYPE(KvLeaderBoard, KvUIPanel)
HC_REGISTER_TYPE(KvLeaderBoardDataRow, engine::Behaviour)
