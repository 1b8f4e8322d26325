/*
 * Finds, filters and orders order types by campaign number, year and type code. The functions
 * share no state and return copies or an index, leaving the lists they are given unchanged.
 * Campaign numbers are compared exactly as floating-point values, so a NaN equals nothing, not
 * even another NaN, and an entry without a number is not found by the searches. Only the sort in
 * filterOrderType() gives such entries a place.
 */
#include "OrderTypeHelper.h"

#include "core/records/JsConv.h"
#include "core/utils/Utils.h"

#include <QJsonValue>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
double numberOf(const QVariant& item, const QString& field)
{
    return JsConv::toNumber(QJsonValue::fromVariant(Utils::fieldOf(item, field)));
}

QString textOf(const QVariant& item, const QString& field)
{
    return JsConv::toText(QJsonValue::fromVariant(Utils::fieldOf(item, field)));
}

// Campaigns without a number sort last.
double sortKey(double number)
{
    // NaN compares false with everything, which would break the strict weak ordering
    // std::stable_sort requires. Infinity gives a consistent order, and two such entries count as
    // equal.
    return std::isnan(number) ? std::numeric_limits<double>::infinity() : number;
}

bool sameCampaignAndType(const OrderTypeVO& a, const OrderTypeVO& b)
{
    return a.cmpgnNr == b.cmpgnNr && a.cmpgnYrNr == b.cmpgnYrNr && a.ordTyp == b.ordTyp;
}
} // namespace

std::optional<OrderTypeVO> OrderTypeHelper::getOrderType(const QList<OrderTypeVO>& list,
                                                         const QVariant& pendingOrder)
{
    if (list.isEmpty())
        return std::nullopt;
    const double campaign = numberOf(pendingOrder, QStringLiteral("cmpgnNr"));
    const double year = numberOf(pendingOrder, QStringLiteral("cmpgnYrNr"));
    // The order's field is orderTyp, while the list entries call theirs ordTyp.
    const QString type = textOf(pendingOrder, QStringLiteral("orderTyp"));
    for (const OrderTypeVO& orderType : list) {
        if (orderType.cmpgnNr == campaign && orderType.cmpgnYrNr == year &&
            orderType.ordTyp == type)
            return orderType;
    }
    // A result is no proof of a match: an order of an unlisted campaign gets the last entry, and
    // the caller cannot tell the difference from the value alone.
    return list.last();
}

int OrderTypeHelper::getIndexForOrderType(const QList<OrderTypeVO>& list,
                                          const OrderTypeVO& orderType)
{
    for (int i = 0; i < list.size(); ++i) {
        if (sameCampaignAndType(list.at(i), orderType))
            return i;
    }
    // An empty list gives 0 as well, so the index must not be used before checking that the list
    // has entries.
    return 0;
}

QList<OrderTypeVO> OrderTypeHelper::sortOrderTypeWithKeyList(const QList<OrderTypeVO>& orderTypes,
                                                             const QVariantList& campaigns,
                                                             const QStringList& keys)
{
    QList<OrderTypeVO> sorted;
    for (const QVariant& campaign : campaigns) {
        // The century is joined as text before the conversion: "24" becomes "2024", then 2024. A
        // one-digit "9" would become 209 and match no such year, so the two digits matter.
        const double year = JsConv::toNumber(QStringLiteral("20") +
                                             textOf(campaign, QStringLiteral("campaignYear")));
        const double number = numberOf(campaign, QStringLiteral("campaignNum"));
        // The order of the result comes from campaigns and keys, not from orderTypes: campaigns 5
        // and 6 with keys B and A give 5B, 5A, 6B, 6A. A repeated campaign or key repeats its
        // entry.
        for (const QString& code : keys) {
            const auto found = std::find_if(
                orderTypes.cbegin(), orderTypes.cend(), [&](const OrderTypeVO& orderType) {
                    return orderType.ordTyp == code && orderType.cmpgnYrNr == year &&
                           orderType.cmpgnNr == number;
                });
            if (found != orderTypes.cend())
                sorted.append(*found);
        }
    }
    return sorted;
}

QList<OrderTypeVO> OrderTypeHelper::filterOrderTypByCmpgNr(const QList<OrderTypeVO>& list,
                                                           const QString& campaignKey,
                                                           const QStringList& excludedCodes)
{
    QList<OrderTypeVO> found;
    for (const OrderTypeVO& orderType : list) {
        if (orderType.ordTypId == campaignKey && !excludedCodes.contains(orderType.ordTyp))
            found.append(orderType);
    }
    return found;
}

QList<OrderTypeVO> OrderTypeHelper::filterOrderType(const QList<OrderTypeVO>& orderTypes)
{
    QList<OrderTypeVO> firsts;
    QSet<QString> seen;
    for (const OrderTypeVO& orderType : orderTypes) {
        // Duplicates are dropped before sorting, so the position in the incoming list decides
        // which record speaks for a campaign.
        if (!seen.contains(orderType.ordTypId)) {
            seen.insert(orderType.ordTypId);
            firsts.append(orderType);
        }
    }
    std::stable_sort(firsts.begin(), firsts.end(), [](const OrderTypeVO& a, const OrderTypeVO& b) {
        // The year decides first: campaign 26 of 2023 comes before campaign 1 of 2024. Equal keys
        // keep their list order.
        if (sortKey(a.cmpgnYrNr) != sortKey(b.cmpgnYrNr))
            return sortKey(a.cmpgnYrNr) < sortKey(b.cmpgnYrNr);
        return sortKey(a.cmpgnNr) < sortKey(b.cmpgnNr);
    });
    QList<OrderTypeVO> campaigns;
    for (const OrderTypeVO& first : firsts) {
        // Copied field by field into a fresh record, so whatever is not named here keeps its
        // default. A new field that callers need must be added to this list.
        OrderTypeVO campaign;
        campaign.ordTypId = first.ordTypId;
        campaign.ordTyp = first.ordTyp;
        campaign.ordTypDesc = first.ordTypDesc;
        campaign.ordTypLbl = first.ordTypLbl;
        campaign.cmpgnNr = first.cmpgnNr;
        campaign.cmpgnYrNr = first.cmpgnYrNr;
        campaign.onlnOrdSbmsnDt = first.onlnOrdSbmsnDt;
        campaign.itemCampaignList = first.itemCampaignList;
        campaigns.append(campaign);
    }
    return campaigns;
}
