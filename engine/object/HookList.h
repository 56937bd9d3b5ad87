#pragma once

#include <vector>

#include "engine/object/Component.h"

namespace engine {

// Components taking part in one per-frame hook, kept in execution order (type order, then creation
// order). Adding or removing during a walk is safe: additions join after the walk.
class HookList {
public:
    void Add(Component* c);
    void Remove(Component* c);
    bool empty() const { return items_.empty() && pending_.empty(); }
    size_t size() const;

    template <class F>
    void ForEach(F&& f) {
        ++walking_;
        for (size_t i = 0; i < items_.size(); ++i) {
            if (Component* c = items_[i]) f(c);
        }
        if (--walking_ == 0) Settle();
    }

private:
    static bool Before(const Component* a, const Component* b);
    void Settle();

    std::vector<Component*> items_;
    std::vector<Component*> pending_;
    int walking_ = 0;
    bool holes_ = false;
};

}  // namespace engine
