/*
 * Static getters hand out the clips held by the one registered container. Each passes a pointer to
 * the member it wants to Read or ReadAll, which find the container through Instance and pick that
 * member from it. The lookup is repeated on every call, so nothing is kept from a container that
 * has gone. A new clip needs a field, its line in Reflect and a getter.
 */
#include "services/game/ClipsContainer.h"

#include <stdexcept>

void ClipsContainer::Reflect(engine::TypeBuilder<ClipsContainer>& r) {
    r.Field("catAttack", &ClipsContainer::catAttack);
    r.Field("carPick", &ClipsContainer::carPick);
    r.Field("catDrop", &ClipsContainer::catDrop);
    r.Field("catThrow", &ClipsContainer::catThrow);
    r.Field("catSpeak", &ClipsContainer::catSpeak);
    r.Field("taskUpdate", &ClipsContainer::taskUpdate);
    r.Field("taskComplete", &ClipsContainer::taskComplete);
    r.Field("grannyDialogues", &ClipsContainer::grannyDialogues);
    r.Field("grannyHurt", &ClipsContainer::grannyHurt);
    r.Field("grannyAttackMusic", &ClipsContainer::grannyAttackMusic);
    r.Field("grannyAttack", &ClipsContainer::grannyAttack);
    r.Field("balloonPop", &ClipsContainer::balloonPop);
    r.Field("objectBreak", &ClipsContainer::objectBreak);
}

ClipsContainer* ClipsContainer::Instance() {
    KvClipsContainer* registered = KvInstance();
    // No container yet is an ordinary case and gives null, so it is told apart here from a
    // container of the wrong class, which throws below.
    if (!registered) return nullptr;
    auto* game = dynamic_cast<ClipsContainer*>(registered);
    if (!game) throw std::logic_error("the registered clip container is not a ClipsContainer");
    return game;
}

// The argument names a field, not a clip, so the container can be looked up first and the field
// read only when there is one. The result is null both without a container and when the field has
// no clip assigned.
engine::AudioClip* ClipsContainer::Read(engine::Ref<engine::AudioClip> ClipsContainer::*clip) {
    ClipsContainer* instance = Instance();
    return instance ? (instance->*clip).get() : nullptr;
}

const ClipsContainer::Clips& ClipsContainer::ReadAll(Clips ClipsContainer::*clips) {
    // Static because the function returns a reference: a local empty list would be gone by the
    // time the caller used it.
    static const Clips none;
    ClipsContainer* instance = Instance();
    // The caller gets the container's own list and not a copy, so the reference must not be kept
    // beyond the container's life.
    return instance ? instance->*clips : none;
}

engine::AudioClip* ClipsContainer::CatAttack() {
    return Read(&ClipsContainer::catAttack);
}
engine::AudioClip* ClipsContainer::CarPick() {
    return Read(&ClipsContainer::carPick);
}
engine::AudioClip* ClipsContainer::CatDrop() {
    return Read(&ClipsContainer::catDrop);
}
engine::AudioClip* ClipsContainer::CatThrow() {
    return Read(&ClipsContainer::catThrow);
}
engine::AudioClip* ClipsContainer::CatSpeak() {
    return Read(&ClipsContainer::catSpeak);
}
engine::AudioClip* ClipsContainer::TaskUpdate() {
    return Read(&ClipsContainer::taskUpdate);
}
engine::AudioClip* ClipsContainer::TaskComplete() {
    return Read(&ClipsContainer::taskComplete);
}
// Callers must allow for an empty list, which comes back when no container is registered or no
// clips were assigned, before they pick an entry.
const ClipsContainer::Clips& ClipsContainer::GrannyDialogues() {
    return ReadAll(&ClipsContainer::grannyDialogues);
}
const ClipsContainer::Clips& ClipsContainer::GrannyHurt() {
    return ReadAll(&ClipsContainer::grannyHurt);
}
engine::AudioClip* ClipsContainer::GrannyAttackMusic() {
    return Read(&ClipsContainer::grannyAttackMusic);
}
engine::AudioClip* ClipsContainer::GrannyAttack() {
    return Read(&ClipsContainer::grannyAttack);
}
engine::AudioClip* ClipsContainer::BalloonPop() {
    return Read(&ClipsContainer::balloonPop);
}
engine::AudioClip* ClipsContainer::ObjectBreak() {
    return Read(&ClipsContainer::objectBreak);
}

HC_REGISTER_TYPE(ClipsContainer, KvClipsContainer)
