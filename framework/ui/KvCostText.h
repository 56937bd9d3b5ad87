#pragma once

#include "framework/ui/KvUITextBase.h"

// A cost or a count, in the number shorthand (1.5K) or written out.
class KvCostText : public KvUITextBase {
public:
    virtual void SetText(int cost, bool convertToShortHand);
    virtual void SetText(float cost, bool convertToShortHand);
};
