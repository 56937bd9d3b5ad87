#include "core/base/KvRunStatics.h"

#include <vector>

namespace {
// Built on first use: entries register during static initialisation, in no fixed order.
std::vector<KvRunStatics::ResetFn>& Resets() {
    static std::vector<KvRunStatics::ResetFn> resets;
    return resets;
}
}  // namespace

void KvRunStatics::Add(ResetFn reset) {
    Resets().push_back(reset);
}

void KvRunStatics::ResetAll() {
    for (ResetFn reset : Resets()) reset();
}
