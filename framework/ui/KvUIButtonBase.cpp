#include "framework/ui/KvUIButtonBase.h"

void KvUIButtonBase::Reflect(engine::TypeBuilder<KvUIButtonBase>& r) {
    r.Field("button", &KvUIButtonBase::button);
}

void KvUIButtonBase::OnEnable() {
    Init();
}

void KvUIButtonBase::OnDisable() {
    if (button) button->onClick.RemoveListener(this, &KvUIButtonBase::Execute);
}

bool KvUIButtonBase::FindButton() {
    if (!button) button = GetComponent<engine::Button>();
    return static_cast<bool>(button);
}

// Without a UI button there is nothing to wire; the component stays silent instead of failing.
void KvUIButtonBase::Init() {
    if (!FindButton()) {
        engine::Log::Error("'" + gameObject()->name() + "' has no UI button to take clicks from");
        return;
    }
    button->onClick.AddListener(this, &KvUIButtonBase::Execute);
}

HC_REGISTER_TYPE(KvUIButtonBase, KvBehaviour)
