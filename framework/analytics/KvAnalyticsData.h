/*
 * Defines what each kind of analytics event carries. Most payloads come as a pair: a base that the
 * event and the backends pass around, and a concrete record with the fields. Raising code builds
 * the concrete record and hands it over as a shared pointer to const base; a backend casts it back
 * to read it. Records with extra parameters keep them in a map of std::any values.
 */
#pragma once

#include <any>
#include <map>
#include <string>

// Free-form parameters of an analytics record.
using KvAnalyticsParameters = std::map<std::string, std::any>;

// Payloads of the analytics records; each concrete record is filled by its constructor.
struct PowerUpAnalyticsDataBase {
    // The virtual destructor also makes the type polymorphic, which std::dynamic_pointer_cast
    // needs to get back to the concrete record.
    virtual ~PowerUpAnalyticsDataBase() = default;
};
struct PowerUpAnalyticsData : PowerUpAnalyticsDataBase {
    // Strings are taken by value and moved into place. Parameters and members share names, so code
    // added to the constructor body would see the moved-from parameter, not the member.
    PowerUpAnalyticsData(std::string powerUpName, int levelNumber, int numberOfTimesUsed)
        : powerUpName(std::move(powerUpName)),
          levelNumber(levelNumber),
          numberOfTimesUsed(numberOfTimesUsed) {}
    std::string powerUpName;
    // The numbers have no default values; the constructor is what sets them.
    int levelNumber;
    int numberOfTimesUsed;
};

struct ShopEnteredAnalyticsDataBase {
    virtual ~ShopEnteredAnalyticsDataBase() = default;
};
struct ShopEnteredAnalyticsData : ShopEnteredAnalyticsDataBase {
    ShopEnteredAnalyticsData(std::string shopName, std::string shopId, std::string shopType,
                             KvAnalyticsParameters additionalData)
        : shopName(std::move(shopName)),
          shopId(std::move(shopId)),
          shopType(std::move(shopType)),
          AdditionalData(std::move(additionalData)) {}
    std::string shopName;
    std::string shopId;
    std::string shopType;
    // Values must be read back with exactly the type stored: an int 5 fails std::any_cast<float>,
    // and a plain string literal is held as const char*, not std::string.
    KvAnalyticsParameters AdditionalData;
};

struct UIInteractionAnalyticsDataBase {
    virtual ~UIInteractionAnalyticsDataBase() = default;
};
struct UIInteractionAnalyticsData : UIInteractionAnalyticsDataBase {
    UIInteractionAnalyticsData(std::string uiAction, std::string uiName)
        : uiAction(std::move(uiAction)), uiName(std::move(uiName)) {}
    std::string uiAction;
    std::string uiName;
};

struct EconomyAnalyticsDataBase {
    virtual ~EconomyAnalyticsDataBase() = default;
};
struct EconomyAnalyticsData : EconomyAnalyticsDataBase {
    // Mind the argument order: three strings stand side by side before realCurrencyAmount and four
    // after it, so swapping two neighbours still compiles and only mislabels the data.
    EconomyAnalyticsData(int virtualCurrencyAmount, std::string virtualCurrencyName,
                         std::string virtualCurrencyType, std::string realCurrencyType,
                         float realCurrencyAmount, std::string purchaseName, std::string productId,
                         std::string transactionId, std::string purchaseLocation,
                         KvAnalyticsParameters additionalData)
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
    KvAnalyticsParameters AdditionalData;
};

struct LogEventAnalyticsDataBase {
    virtual ~LogEventAnalyticsDataBase() = default;
};
struct LogEventAnalyticsData : LogEventAnalyticsDataBase {
    // Being explicit, it keeps a bare string from turning into a record unnoticed.
    explicit LogEventAnalyticsData(std::string log) : log(std::move(log)) {}
    std::string log;
};

// Tutorial steps have only this base here; the fields of a step come with a type derived from it.
struct TutorialDataBase {
    virtual ~TutorialDataBase() = default;
};

struct DailyRewardDataBase {
    virtual ~DailyRewardDataBase() = default;
};
struct DailyRewardData : DailyRewardDataBase {
    DailyRewardData(int day, std::string rewardName) : day(day), rewardName(std::move(rewardName)) {}
    int day;
    std::string rewardName;
};

struct CustomEventDataBase {
    // Unlike the other bases, this one holds data and has no default constructor, so every custom
    // event is given a name.
    explicit CustomEventDataBase(std::string eventName) : eventName(std::move(eventName)) {}
    virtual ~CustomEventDataBase() = default;
    std::string eventName;
};
struct CustomEventData : CustomEventDataBase {
    // The name goes to the base and the map stays here, so a backend holding only the base pointer
    // sees the name alone.
    CustomEventData(std::string eventName, KvAnalyticsParameters customData)
        : CustomEventDataBase(std::move(eventName)), CustomData(std::move(customData)) {}
    KvAnalyticsParameters CustomData;
};
