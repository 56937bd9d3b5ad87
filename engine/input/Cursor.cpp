/*
 * Keeps the wanted cursor lock and visibility in a module of the current engine, so two engines do
 * not share them. Nothing here touches the system pointer; the values are only stored and read
 * back.
 */
#include "engine/input/Cursor.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineModule.h"

namespace engine {

namespace {
// The cursor state of one engine.
class CursorModule : public EngineModule {
public:
    CursorLockMode lockState = CursorLockMode::None;
    bool visible = true;
};

HC_ENGINE_MODULE(CursorModule, 21)

CursorModule* State() {
    // Looked up on each call rather than kept, because the current engine can change or be gone.
    if (!Engine::HasCurrent() || !Engine::Current().HasModule<CursorModule>()) return nullptr;
    return &Engine::Current().Module<CursorModule>();
}
}  // namespace

CursorLockMode Cursor::lockState() {
    auto* s = State();
    return s ? s->lockState : CursorLockMode::None;
}

void Cursor::SetLockState(CursorLockMode mode) {
    if (auto* s = State()) s->lockState = mode;
}

bool Cursor::visible() {
    auto* s = State();
    return s ? s->visible : true;
}

void Cursor::SetVisible(bool visible) {
    if (auto* s = State()) s->visible = visible;
}

}  // namespace engine
