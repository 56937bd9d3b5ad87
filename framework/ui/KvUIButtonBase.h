#pragma once

#include "core/base/KvBehaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"

// A button never calls a handler: its click runs Execute, which broadcasts the button itself.
class KvUIButtonBase : public KvBehaviour {
public:
    static void Reflect(engine::TypeBuilder<KvUIButtonBase>& r);

    void OnEnable() override;
    void OnDisable() override;

    virtual void ActivateButton(bool state) = 0;
    virtual void EnableButton(bool state) = 0;
    virtual void EnableButton() = 0;
    virtual void DisableButton() = 0;

    // Callbacks added here run after the authored ones and, when added before the enable hook, before
    // Execute.
    template <class C>
    void AddListener(C* target, void (C::*method)()) {
        if (FindButton()) button->onClick.AddListener(target, method);
    }
    template <class C>
    void RemoveListener(C* target, void (C::*method)()) {
        if (button) button->onClick.RemoveListener(target, method);
    }

    engine::Ref<engine::Button> button;

protected:
    KvUIButtonBase() = default;
    virtual void Execute() = 0;

private:
    void Init();
    bool FindButton();
};
