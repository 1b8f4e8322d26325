/*
 * Backs the saved order detail's list with its sorts and its check for lines that block checkout.
 * A sort id is turned into a plain comparison function, which then drives one stable sort over a
 * copy of the lines. The choice table ties the same ids to a label key and an analytics name.
 * Nothing is kept between calls except that constant table.
 */
#include "SavedOrderDetailRule.h"

#include "configuration/model/vo/FullRepOrderingVO.h"

#include <algorithm>

namespace {
using Less = bool (*)(const OrderItemVO&, const OrderItemVO&);

bool byDateDescending(const OrderItemVO& a, const OrderItemVO& b)
{
    // Text order, not numeric: the id "9" ranks above "10" because '9' is greater than '1'.
    return a.ordDetlId > b.ordDetlId;
}

bool byCampaignDescending(const OrderItemVO& a, const OrderItemVO& b)
{
    // The number decides first and the year only breaks ties, so number "12" of "2023" comes
    // before number "11" of "2024".
    if (a.itemCampaignNr != b.itemCampaignNr)
        return a.itemCampaignNr > b.itemCampaignNr;
    return a.itemCampaignYear > b.itemCampaignYear;
}

bool byName(const OrderItemVO& a, const OrderItemVO& b)
{
    return a.lineNrDesc < b.lineNrDesc;
}

bool byCustomer(const OrderItemVO& a, const OrderItemVO& b)
{
    // Lines of one customer end up together: first name leads, last name separates equal first
    // names.
    if (a.frstNm != b.frstNm)
        return a.frstNm < b.frstNm;
    return a.lastNm < b.lastNm;
}

Less lessOf(const QString& sortId)
{
    if (sortId == SavedOrderDetailRule::SORT_DATE)
        return byDateDescending;
    if (sortId == SavedOrderDetailRule::SORT_CAMPAIGN)
        return byCampaignDescending;
    if (sortId == SavedOrderDetailRule::SORT_NAME)
        return byName;
    if (sortId == SavedOrderDetailRule::SORT_CUSTOMER)
        return byCustomer;
    return nullptr;
}
} // namespace

const QList<SavedOrderDetailRule::SortChoice>& SavedOrderDetailRule::sortChoices()
{
    static const QList<SortChoice> choices{
        {SORT_DATE, QStringLiteral("orders_recently_added"), QStringLiteral("RecentlyAdded")},
        {SORT_CAMPAIGN, QStringLiteral("orders_by_campaign"), QStringLiteral("Campaign")},
        {SORT_NAME, QStringLiteral("orders_by_product"), QStringLiteral("Product")},
        {SORT_CUSTOMER, QStringLiteral("orders_by_customer"), QStringLiteral("Customer")},
    };
    return choices;
}

QString SavedOrderDetailRule::analyticsName(const QString& sortId)
{
    for (const SortChoice& choice : sortChoices()) {
        if (choice.id == sortId)
            return choice.analyticsName;
    }
    return {};
}

QList<OrderItemVO> SavedOrderDetailRule::sorted(QList<OrderItemVO> lines, const QString& sortId)
{
    // lessOf gives null for an id it does not know, and std::stable_sort must not be called with a
    // null comparison.
    if (const Less less = lessOf(sortId))
        std::stable_sort(lines.begin(), lines.end(), less);
    return lines;
}

bool SavedOrderDetailRule::isOneItemInvalid(const QList<OrderItemVO>& lines,
                                            const FullRepOrderingVO* block)
{
    // Without a settings block both flags stay false, so just validItem counts.
    const bool greyGoes = block && block->must_remove_PAI_GREY == 1;
    const bool redGoes = block && block->must_remove_PAI_RED == 1;
    return std::any_of(lines.cbegin(), lines.cend(), [&](const OrderItemVO& line) {
        return !line.validItem || (greyGoes && line.avlbltyCd == u"GRY") ||
               (redGoes && line.avlbltyCd == u"RED");
    });
}
