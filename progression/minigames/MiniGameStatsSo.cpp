/*
 * Reads and writes one game's statistics straight through the preference store. Nothing is cached
 * in the asset, which is why even the setters are const. Two assets with the same id share their
 * figures, and changing an id leaves the old figures behind under the old keys.
 */
#include "progression/minigames/MiniGameStatsSo.h"

#include "engine/prefs/Prefs.h"

using engine::Prefs;

void MiniGameStatsSo::Reflect(engine::TypeBuilder<MiniGameStatsSo>& r) {
    r.Field("id", &MiniGameStatsSo::id);
}

int MiniGameStatsSo::Attempts() const {
    return Prefs::GetInt(Key("AttemptsKey"), 0);
}
void MiniGameStatsSo::SetAttempts(int value) const {
    Prefs::SetInt(Key("AttemptsKey"), value);
}
float MiniGameStatsSo::Time() const {
    return Prefs::GetFloat(Key("TimeKey"), 0.0f);
}
void MiniGameStatsSo::SetTime(float value) const {
    Prefs::SetFloat(Key("TimeKey"), value);
}
float MiniGameStatsSo::ClearTime() const {
    return Prefs::GetFloat(Key("ClearTimeKey"), 0.0f);
}
void MiniGameStatsSo::SetClearTime(float value) const {
    Prefs::SetFloat(Key("ClearTimeKey"), value);
}
int MiniGameStatsSo::RankIconId() const {
    return Prefs::GetInt(Key("RankIconKey"), 0);
}
void MiniGameStatsSo::SetRankIconId(int value) const {
    Prefs::SetInt(Key("RankIconKey"), value);
}
float MiniGameStatsSo::BestClearTime() const {
    // With nothing stored this reads 999 rather than 0, so the first clear below that counts as
    // faster.
    return Prefs::GetFloat(Key("BestClearTimeKey"), kNoBestTime);
}
void MiniGameStatsSo::SetBestClearTime(float value) const {
    Prefs::SetFloat(Key("BestClearTimeKey"), value);
}

void MiniGameStatsSo::Save(float timerTarget, float timeTaken, int rankId) const {
    SaveAttempt();
    SetTime(timerTarget);
    SetClearTime(timeTaken);
    SetRankIconId(rankId);
    // A first clear in 40 seconds beats 999 and is stored; a later 40 is not strictly faster and
    // changes nothing. A time of 999 or more is never stored as best.
    if (timeTaken < BestClearTime()) SetBestClearTime(timeTaken);
}

void MiniGameStatsSo::SaveAttempt() const {
    SetAttempts(Attempts() + 1);
}

HC_REGISTER_TYPE(MiniGameStatsSo, engine::Asset)
