/*
 * Builds the map of texts and flags that a saved order row displays. A common set of values is
 * made first and returned as is for a plain row; a swipe row then adds to it and replaces some
 * entries according to the campaign status. The result depends on the arguments alone in the
 * static overload, which takes the time as a parameter; the invokable overload unwraps the record
 * and supplies the current time.
 */
#include "SavedOrderRowText.h"

#include "core/time/Clock.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/Utils.h"
#include "DashboardFigures.h"
#include "order/model/model/vo/RepPendingOrderVO.h"

namespace {
constexpr quint32 NOT_YET_OPEN = 0;
constexpr quint32 EXPIRED = 2;

QString configText(const QVariantMap& config, const char* key)
{
    return config.value(QLatin1String(key)).toString();
}

// The first two words of the campaign-ends text around the campaign number.
QString swipeTitle(const QString& campaignEnds, const QString& number)
{
    // With "Campaign ends" and number "7" this gives "Campaign 7 ends:". Words past the second are
    // dropped, and value() yields an empty string for a missing word instead of failing on the
    // index.
    const QStringList words = campaignEnds.split(QLatin1Char(' '));
    return words.value(0) + QLatin1Char(' ') + number + QLatin1Char(' ') + words.value(1) +
           QLatin1Char(':');
}
} // namespace

QVariantMap SavedOrderRowText::rowOf(const RepPendingOrderVO& order, const QVariantMap& config,
                                     bool swipeRow, const QDateTime& now)
{
    const QDateTime deadline = order.onlnOrdSbmsnDt;
    // An invalid deadline is never red. The comparison is strict: with a flag of 24, a result of
    // 23 hours is red and 24 is not. A missing flag reads as 0.
    const bool red =
        deadline.isValid() && DashboardFigures::hoursLeft(deadline, now) <
                                  config.value(QStringLiteral("flagForCampaignEndDate")).toInt();
    // NaN marks a number that is not there; it has to be caught before the cast, since converting
    // NaN to an integer is undefined.
    const QString number =
        qIsNaN(order.cmpgnNr) ? QString() : MarketDigits::count(qint64(order.cmpgnNr));
    const QString deadlineText = Utils::shownDateTime(deadline, configText(config, "dateformat"),
                                                      configText(config, "timeFormatStr"));
    QVariantMap row{
        {QStringLiteral("orderType"), order.orderTypTxt},
        {QStringLiteral("plainTitle"), configText(config, "campaignEndsTxt") + QLatin1Char(':')},
        {QStringLiteral("deadline"), deadlineText},
        {QStringLiteral("red"), red},
        {QStringLiteral("price"), configText(config, "brochurePriceTxt") + QStringLiteral(": ") +
                                      DashboardFigures::currency(order.orderTotal)},
        {QStringLiteral("priceShown"), true},
    };
    // Plain rows end here, so they carry no customerName, title, tickerEnabled or availability
    // key.
    if (!swipeRow)
        return row;
    // Both names are needed; with one of them empty the customer line stays empty rather than
    // showing half a name.
    const bool namesShown = config.value(QStringLiteral("showCustomerName")).toInt() != 0 &&
                            !order.frstNm.isEmpty() && !order.lastNm.isEmpty();
    row.insert(QStringLiteral("customerName"),
               namesShown ? order.frstNm + QLatin1Char(' ') + order.lastNm : QString());
    row.insert(QStringLiteral("title"), swipeTitle(configText(config, "campaignEndsTxt"), number));
    row.insert(QStringLiteral("priceShown"),
               config.value(QStringLiteral("disableBrochurePriceOrdList")).toInt() != 1);
    bool tickerEnabled = true;
    // insert() replaces an existing key, so this branch must stay after the defaults above. An
    // expired order is red whatever its deadline, shows a message in place of the date and hides
    // the price even where the market shows it.
    if (order.ordCmpgnStatus == EXPIRED) {
        row.insert(QStringLiteral("title"),
                   DashboardFigures::fillOnce(configText(config, "expireCampaignHead"),
                                              {{QStringLiteral("{cmpgnNr}"), number}}) +
                       QLatin1Char(':'));
        row.insert(QStringLiteral("red"), true);
        row.insert(QStringLiteral("deadline"), configText(config, "expireCampaignMsg"));
        row.insert(QStringLiteral("priceShown"), false);
        tickerEnabled = false;
    } else if (order.ordCmpgnStatus == NOT_YET_OPEN &&
               config.value(QStringLiteral("disableFutureCamp")).toBool()) {
        tickerEnabled = false;
    }
    row.insert(QStringLiteral("tickerEnabled"), tickerEnabled);
    // 1 and 2 select a note; any other indicator leaves the text empty.
    const QString note = order.ordAvlbltyInd == 1   ? configText(config, "ordItemOutOfStockTxt")
                         : order.ordAvlbltyInd == 2 ? configText(config, "allOrdItemOutOfStockTxt")
                                                    : QString();
    row.insert(QStringLiteral("availability"), note);
    return row;
}

QVariantMap SavedOrderRowText::rowOf(const QVariant& order, const QVariantMap& config,
                                     bool swipeRow) const
{
    // The static_cast below reads the variant's raw storage, so the stored type must be exactly
    // this one; a shared pointer to the record, for instance, is turned away.
    if (order.metaType() != QMetaType::fromType<RepPendingOrderVO>())
        return {};
    return rowOf(*static_cast<const RepPendingOrderVO*>(order.constData()), config, swipeRow,
                 Clock::current().now());
}
