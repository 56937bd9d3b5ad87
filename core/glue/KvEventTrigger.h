#pragma once

#include "engine/object/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/CallbackList.h"

// A named trigger for scene authors: Trigger runs the callback list wired in the editor.
class KvEventTrigger : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<KvEventTrigger>& r);

    void Trigger();

private:
    engine::CallbackList<> onEventTrigger;
};
