/*
 * Gives static access to clips assigned on one container object. OnCreate records the first
 * container in a static ref, and each getter hands a pointer to its own member to Read, which
 * looks the clip up on that container. OnCreate has to run before the getters can return a clip.
 */
#include "framework/audio/KvClipsContainer.h"

void KvClipsContainer::Reflect(engine::TypeBuilder<KvClipsContainer>& r) {
    r.Field("menuMusic", &KvClipsContainer::menuMusic)
        .Field("gameplayMusic", &KvClipsContainer::gameplayMusic)
        .Field("clickButton", &KvClipsContainer::clickButton)
        .Field("clickPlayButton", &KvClipsContainer::clickPlayButton)
        .Field("clickInSettings", &KvClipsContainer::clickInSettings)
        .Field("clickAdButton", &KvClipsContainer::clickAdButton)
        .Field("panelAppear", &KvClipsContainer::panelAppear)
        .Field("panelDisappear", &KvClipsContainer::panelDisappear);
}

void KvClipsContainer::OnCreate() {
    // The flag is tested and not the ref, because the ref can become empty while the flag stays
    // set.
    if (_registered) return;
    _registered = true;
    _kvInstance = this;
}

engine::AudioClip* KvClipsContainer::Read(engine::Ref<engine::AudioClip> KvClipsContainer::*clip) {
    KvClipsContainer* instance = _kvInstance.get();
    // Covers both empty cases, no live container and a clip field left unassigned, so callers must
    // be ready for null.
    return instance ? (instance->*clip).get() : nullptr;
}

engine::AudioClip* KvClipsContainer::MenuMusic() {
    return Read(&KvClipsContainer::menuMusic);
}
engine::AudioClip* KvClipsContainer::GameplayMusic() {
    return Read(&KvClipsContainer::gameplayMusic);
}
engine::AudioClip* KvClipsContainer::ClickButton() {
    return Read(&KvClipsContainer::clickButton);
}
engine::AudioClip* KvClipsContainer::ClickPlayButton() {
    return Read(&KvClipsContainer::clickPlayButton);
}
engine::AudioClip* KvClipsContainer::ClickInSettings() {
    return Read(&KvClipsContainer::clickInSettings);
}
engine::AudioClip* KvClipsContainer::ClickAdButton() {
    return Read(&KvClipsContainer::clickAdButton);
}
engine::AudioClip* KvClipsContainer::PanelAppear() {
    return Read(&KvClipsContainer::panelAppear);
}
engine::AudioClip* KvClipsContainer::PanelDisappear() {
    return Read(&KvClipsContainer::panelDisappear);
}

HC_REGISTER_TYPE(KvClipsContainer, engine::Behaviour)
