#pragma once

#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"

// A switch the editor binds to; each subclass sets one flag that the next level load reads.
class KvSwitchBase : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<KvSwitchBase>& r);

    virtual void Switch(bool status) = 0;

protected:
    KvSwitchBase() = default;
};

// Keeps the home screen up after the next level load.
class KvForceHomeScreenSwitch : public KvSwitchBase {
public:
    void Switch(bool status) override;
};

// Opens the character selection window after the next level load.
class KvForceSelectionScreenSwitch : public KvSwitchBase {
public:
    void Switch(bool status) override;
};

// Opens the character selection window each time it is enabled.
class KvEnableCharacterSelectionWindowOnEnable : public engine::Behaviour {
public:
    void OnEnable() override;
};
