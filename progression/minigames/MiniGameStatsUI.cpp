/*
 * Fills a statistics card from its asset when the card is enabled. The attempt count decides which
 * of two objects is shown, and the texts and rank picture are written only when there is at least
 * one attempt. Figures saved while the card stays enabled appear the next time it is enabled.
 */
#include "progression/minigames/MiniGameStatsUI.h"

#include <string>

#include "core/utilities/KvUtilities.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/minigames/MiniGameStatsSo.h"
#include "progression/minigames/MiniGamesStatsManager.h"

void MiniGameStatsUI::Reflect(engine::TypeBuilder<MiniGameStatsUI>& r) {
    r.Field("stats", &MiniGameStatsUI::stats)
        .Field("noAttempts", &MiniGameStatsUI::noAttempts)
        .Field("afterAttempts", &MiniGameStatsUI::afterAttempts)
        .Field("attemptsText", &MiniGameStatsUI::attemptsText)
        .Field("clearTimeText", &MiniGameStatsUI::clearTimeText)
        .Field("rankImage", &MiniGameStatsUI::rankImage)
        .Field("bestTimeText", &MiniGameStatsUI::bestTimeText);
}

void MiniGameStatsUI::OnEnable() {
    if (!stats) return;
    const int attempts = stats->Attempts();
    // The two conditions are opposites, so with both objects set exactly one is active.
    if (noAttempts) noAttempts->SetActive(attempts <= 0);
    if (afterAttempts) afterAttempts->SetActive(attempts > 0);
    // Without attempts the remaining texts keep their old content, which belongs to the object
    // just hidden.
    if (attempts <= 0) return;
    if (attemptsText) attemptsText->SetText(std::to_string(attempts));
    if (clearTimeText) clearTimeText->SetText(KvUtilities::ToTimerString(stats->ClearTime()));
    if (rankImage) rankImage->sprite = MiniGamesStatsManager::GetRankIcon(stats->RankIconId());
    // Attempts that were all given up leave no best time to show.
    const float best = stats->BestClearTime();
    // A best of 42 is shown as a time; the default of 999 fails the strict comparison and gives
    // the dashes.
    if (bestTimeText)
        bestTimeText->SetText(best < MiniGameStatsSo::kNoBestTime ? KvUtilities::ToTimerString(best)
                                                                  : "--:--");
}

HC_REGISTER_TYPE(MiniGameStatsUI, engine::Behaviour)
