#include "framework/ui/KvCostText.h"

#include <charconv>

#include "core/utilities/KvUtilities.h"

void KvCostText::SetText(int cost, bool convertToShortHand) {
    UpdateText(convertToShortHand ? KvUtilities::ConvertNumberToShorthand(cost) : std::to_string(cost));
}

// Written out, a float takes its shortest exact form with a point, whatever the locale.
void KvCostText::SetText(float cost, bool convertToShortHand) {
    if (convertToShortHand) {
        UpdateText(KvUtilities::ConvertNumberToShorthand(cost));
        return;
    }
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), cost);
    UpdateText(error == std::errc() ? std::string(buffer, end) : std::string());
}

HC_REGISTER_TYPE(KvCostText, KvUITextBase)
