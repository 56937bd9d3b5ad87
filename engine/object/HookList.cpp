/*
 * Keeps components in a sorted vector that may change while ForEach walks it by index. During a
 * walk, additions wait in pending_ and removals leave null holes, so no entry shifts under the
 * loop. When the outermost walk ends, Settle closes the holes and merges the additions.
 */
#include "engine/object/HookList.h"

#include <algorithm>

namespace engine {

// Sequence breaks ties: order -1 with sequence 20 comes before order 0 with sequence 5, which
// comes before order 0 with sequence 9.
bool HookList::Before(const Component* a, const Component* b) {
    if (a->executionOrder() != b->executionOrder()) return a->executionOrder() < b->executionOrder();
    return a->sequence() < b->sequence();
}

void HookList::Add(Component* c) {
    if (walking_) {
        pending_.push_back(c);
        return;
    }
    items_.insert(std::lower_bound(items_.begin(), items_.end(), c,
                                   [](const Component* x, const Component* y) { return x && Before(x, y); }),
                  c);
}

void HookList::Remove(Component* c) {
    // A component added during the current walk is still in pending_ and not yet in items_.
    auto p = std::find(pending_.begin(), pending_.end(), c);
    if (p != pending_.end()) {
        pending_.erase(p);
        return;
    }
    // Binary search would hand a null hole to Before, which dereferences it, so a linear search is
    // used.
    if (holes_) {
        auto it = std::find(items_.begin(), items_.end(), c);
        if (it != items_.end()) {
            *it = nullptr;
        }
    } else {
        auto it = std::lower_bound(items_.begin(), items_.end(), c, Before);
        if (it == items_.end() || *it != c) return;
        if (walking_) {
            *it = nullptr;
            holes_ = true;
        } else {
            items_.erase(it);
        }
        return;
    }
    if (!walking_) Settle();
}

size_t HookList::size() const {
    return static_cast<size_t>(std::count_if(items_.begin(), items_.end(), [](auto* c) { return c != nullptr; })) +
           pending_.size();
}

void HookList::Settle() {
    if (holes_) {
        items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
        holes_ = false;
    }
    if (!pending_.empty()) {
        std::vector<Component*> add;
        add.swap(pending_);
        std::sort(add.begin(), add.end(), Before);
        std::vector<Component*> merged;
        merged.reserve(items_.size() + add.size());
        std::merge(items_.begin(), items_.end(), add.begin(), add.end(), std::back_inserter(merged), Before);
        items_.swap(merged);
    }
}

}  // namespace engine
