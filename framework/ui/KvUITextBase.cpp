/*
 * Writes a label between a fixed prefix and suffix.
 */
#include "framework/ui/KvUITextBase.h"

void KvUITextBase::Reflect(engine::TypeBuilder<KvUITextBase>& r) {
    r.Field("text", &KvUITextBase::text)
        .Field("prefix", &KvUITextBase::prefix)
        .Field("suffix", &KvUITextBase::suffix);
}

void KvUITextBase::OnStart() {
    if (!text) text = GetComponent<engine::Text>();
}

void KvUITextBase::UpdateText(std::string textToUpdate) {
    // The lookup is repeated here so a call made before OnStart still finds the label; without
    // one, nothing is written.
    if (!text) text = GetComponent<engine::Text>();
    if (text) text->SetText(prefix + textToUpdate + suffix);
}

HC_REGISTER_TYPE(KvUITextBase, engine::Behaviour)
