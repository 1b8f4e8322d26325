#pragma once

#include <QString>

// The market values every later hit carries until the user chooses another market: the
// display names of the market and language and the currency code of that pair.
class IAnalyticsMarket {
public:
    virtual ~IAnalyticsMarket() = default;
    virtual void setAnalyticsMarket(const QString& country, const QString& language,
                                    const QString& currencyCode) = 0;
};
