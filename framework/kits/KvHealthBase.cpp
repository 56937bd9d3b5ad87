/*
 * Copies initialHealth into the current health at start, unclamped and without a notice to
 * listeners.
 */
#include "framework/kits/KvHealthBase.h"

void KvHealthBase::Reflect(engine::TypeBuilder<KvHealthBase>& r) {
    r.Field("initialHealth", &KvHealthBase::initialHealth).Field("maxHealth", &KvHealthBase::maxHealth);
}

void KvHealthBase::OnStart() {
    SetCurrentHealth(initialHealth);
}

HC_REGISTER_TYPE(KvHealthBase, KvBehaviour)
