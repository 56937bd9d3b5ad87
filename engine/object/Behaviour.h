#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/time/Routine.h"

namespace engine {

// Names a running routine so it can be stopped; reads as not running once it ends.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// A component with routines and invocation by method name.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    // Runs the body up to its first wait now; stopped when this object is deactivated or destroyed.
    // Refused (empty handle, logged) while the object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRunning(RoutineHandle handle) const;
    size_t routineCount() const { return routines_.size(); }

    // Calls the reflected method `method` after `seconds` of game time. Survives disabling, dies with
    // the component.
    void Invoke(std::string_view method, float seconds);
    void InvokeRepeating(std::string_view method, float seconds, float repeatRate);
    void CancelInvoke(std::string_view method);
    void CancelInvoke();
    bool IsInvoking(std::string_view method) const;
    bool IsInvoking() const;

private:
    friend class Engine;
    struct Running {
        uint64_t id;
        Routine routine;
        bool stopped = false;
    };
    // Advances due routines; false when none is left.
    bool TickRoutines(bool endOfFrame);
    void Prune();

    std::vector<Running> routines_;
    int ticking_ = 0;
};

}  // namespace engine
