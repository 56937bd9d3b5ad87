#pragma once

#include "engine/object/Ref.h"

class KvUIButton;

// A click: the pressed button itself. Screens tell buttons apart by their class.
struct KvUIButtonEvent {
    engine::Ref<KvUIButton> ButtonType;

    static void Triggered(KvUIButton* buttonType);

private:
    static KvUIButtonEvent _e;
};
