#pragma once

#include <any>
#include <map>
#include <string>
#include <utility>

// Free-form parameters of an analytics record.
using KvAnalyticsData = std::map<std::string, std::any>;

class PowerUpAnalyticsDataBase {
public:
    virtual ~PowerUpAnalyticsDataBase() = default;

protected:
    PowerUpAnalyticsDataBase() = default;
};

class PowerUpAnalyticsData : public PowerUpAnalyticsDataBase {
public:
    PowerUpAnalyticsData(std::string powerUpName, int levelNumber, int numberOfTimesUsed)
        : powerUpName(std::move(powerUpName)),
          levelNumber(levelNumber),
          numberOfTimesUsed(numberOfTimesUsed) {}
    std::string powerUpName;
    int levelNumber;
    int numberOfTimesUsed;
};

class ShopEnteredAnalyticsDataBase {
public:
    virtual ~ShopEnteredAnalyticsDataBase() = default;

protected:
    ShopEnteredAnalyticsDataBase() = default;
};

class ShopEnteredAnalyticsData : public ShopEnteredAnalyticsDataBase {
public:
    ShopEnteredAnalyticsData(std::string shopName, std::string shopId, std::string shopType,
                             KvAnalyticsData additionalData)
        : shopName(std::move(shopName)),
          shopId(std::move(shopId)),
          shopType(std::move(shopType)),
          AdditionalData(std::move(additionalData)) {}
    std::string shopName;
    std::string shopId;
    std::string shopType;
    KvAnalyticsData AdditionalData;
};

class UIInteractionAnalyticsDataBase {
public:
    virtual ~UIInteractionAnalyticsDataBase() = default;

protected:
    UIInteractionAnalyticsDataBase() = default;
};

class UIInteractionAnalyticsData : public UIInteractionAnalyticsDataBase {
public:
    UIInteractionAnalyticsData(std::string uiAction, std::string uiName)
        : uiAction(std::move(uiAction)), uiName(std::move(uiName)) {}
    std::string uiAction;
    std::string uiName;
};

class EconomyAnalyticsDataBase {
public:
    virtual ~EconomyAnalyticsDataBase() = default;

protected:
    EconomyAnalyticsDataBase() = default;
};

class EconomyAnalyticsData : public EconomyAnalyticsDataBase {
public:
    EconomyAnalyticsData(int virtualCurrencyAmount, std::string virtualCurrencyName,
                         std::string virtualCurrencyType, std::string realCurrencyType,
                         float realCurrencyAmount, std::string purchaseName, std::string productId,
                         std::string transactionId, std::string purchaseLocation,
                         KvAnalyticsData additionalData)
        : virtualCurrencyAmount(virtualCurrencyAmount),
          virtualCurrencyName(std::move(virtualCurrencyName)),
          virtualCurrencyType(std::move(virtualCurrencyType)),
          realCurrencyType(std::move(realCurrencyType)),
          realCurrencyAmount(realCurrencyAmount),
          purchaseName(std::move(purchaseName)),
          productId(std::move(productId)),
          transactionId(std::move(transactionId)),
          purchaseLocation(std::move(purchaseLocation)),
          AdditionalData(std::move(additionalData)) {}
    int virtualCurrencyAmount;
    std::string virtualCurrencyName;
    std::string virtualCurrencyType;
    std::string realCurrencyType;
    float realCurrencyAmount;
    std::string purchaseName;
    std::string productId;
    std::string transactionId;
    std::string purchaseLocation;
    KvAnalyticsData AdditionalData;
};

class LogEventAnalyticsDataBase {
public:
    virtual ~LogEventAnalyticsDataBase() = default;

protected:
    LogEventAnalyticsDataBase() = default;
};

class LogEventAnalyticsData : public LogEventAnalyticsDataBase {
public:
    explicit LogEventAnalyticsData(std::string log) : log(std::move(log)) {}
    std::string log;
};

class TutorialDataBase {
public:
    virtual ~TutorialDataBase() = default;
};

class DailyRewardDataBase {
public:
    virtual ~DailyRewardDataBase() = default;
};

class DailyRewardData : public DailyRewardDataBase {
public:
    DailyRewardData(int day, std::string rewardName) : day(day), rewardName(std::move(rewardName)) {}
    int day;
    std::string rewardName;
};

class CustomEventDataBase {
public:
    explicit CustomEventDataBase(std::string eventName) : eventName(std::move(eventName)) {}
    virtual ~CustomEventDataBase() = default;
    std::string eventName;
};

class CustomEventData : public CustomEventDataBase {
public:
    CustomEventData(std::string eventName, KvAnalyticsData customData)
        : CustomEventDataBase(std::move(eventName)), CustomData(std::move(customData)) {}
    KvAnalyticsData CustomData;
};

struct KvAnalyticsConstants {
    struct Keys {
        static constexpr const char* ActionKey = "ActionKey";
        static constexpr const char* LabelKey = "LabelKey";
        static constexpr const char* ProductNameKey = "ProductNameKey";
        static constexpr const char* AdIdKey = "AdIdKey";
        static constexpr const char* AdsAdapterClassNameKey = "AdsAdapterClassNameKey";
        static constexpr const char* AdValueKey = "AdsValueKey";
        static constexpr const char* AdTypeKey = "AdTypeKey";
        static constexpr const char* AdECPMKey = "AdECPMKey";
        static constexpr const char* AdPlatformKey = "AdPlatformKey";
        static constexpr const char* MediationPlatformKey = "MediationPlatformKey";
        static constexpr const char* CurrenctyTypeKey = "CurrencyTypeKey";
        static constexpr const char* IsRenderedKey = "IsRenderedKey";
    };
};
