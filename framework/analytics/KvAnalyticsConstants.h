/*
 * Names map keys in one place so that the code writing a parameter and the code reading it agree
 * on the text.
 */
#pragma once

// Parameter names meant for analytics records' additional data.
struct KvAnalyticsConstants {
    struct Keys {
        static constexpr const char* ActionKey = "ActionKey";
        static constexpr const char* LabelKey = "LabelKey";
        static constexpr const char* ProductNameKey = "ProductNameKey";
        static constexpr const char* AdIdKey = "AdIdKey";
        static constexpr const char* AdsAdapterClassNameKey = "AdsAdapterClassNameKey";
        // The text differs from the member's name, so go through the constant when looking the
        // entry up.
        static constexpr const char* AdValueKey = "AdsValueKey";
        static constexpr const char* AdTypeKey = "AdTypeKey";
        static constexpr const char* AdECPMKey = "AdECPMKey";
        static constexpr const char* AdPlatformKey = "AdPlatformKey";
        static constexpr const char* MediationPlatformKey = "MediationPlatformKey";
        // Here too the member's spelling and its text are not the same.
        static constexpr const char* CurrenctyTypeKey = "CurrencyTypeKey";
        static constexpr const char* IsRenderedKey = "IsRenderedKey";
    };
};
