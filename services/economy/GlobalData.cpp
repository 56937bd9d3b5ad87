/*
 * Each getter reads its key from the preferences on every call and its setter writes the same key,
 * so a change shows at the next read.
 */
#include "services/economy/GlobalData.h"

#include "engine/prefs/Prefs.h"

using engine::Prefs;

int GlobalData::showInterOnClosePanel() {
    return Prefs::GetInt(ShowInterOnClosePanelKey, 0);
}
void GlobalData::SetShowInterOnClosePanel(int value) {
    Prefs::SetInt(ShowInterOnClosePanelKey, value);
}
int GlobalData::AdsDisabled() {
    return Prefs::GetInt(AdsDisabledKey, 0);
}
void GlobalData::SetAdsDisabled(int value) {
    Prefs::SetInt(AdsDisabledKey, value);
}
