#pragma once

#include <string>

#include "engine/object/Asset.h"
#include "engine/reflect/TypeBuilder.h"

// One game's statistics, kept in the preference store under keys made of `id` and a suffix.
class MiniGameStatsSo : public engine::Asset {
public:
    static void Reflect(engine::TypeBuilder<MiniGameStatsSo>& r);

    static constexpr float kNoBestTime = 999.0f;

    int Attempts() const;
    void SetAttempts(int value) const;
    float Time() const;
    void SetTime(float value) const;
    float ClearTime() const;
    void SetClearTime(float value) const;
    int RankIconId() const;
    void SetRankIconId(int value) const;
    float BestClearTime() const;
    void SetBestClearTime(float value) const;

    // A cleared game: one more attempt, its timer, time taken and rank; a strictly faster time is the
    // new best.
    void Save(float timerTarget, float timeTaken, int rankId) const;
    // A game given up: one more attempt and nothing else, so a loss never reads as a clear.
    void SaveAttempt() const;

    std::string id = "Some_Id";

private:
    std::string Key(const char* suffix) const { return id + suffix; }
};
