/*
 * Holds one order line as a plain value whose fields start out as "no value". Each field is
 * written three times under one name: as a Qt property, as the member itself and as an entry in
 * the member table, which also takes the inherited id. A field added or renamed in one place has
 * to follow in the other two. The table is registered as a side effect of initialising the
 * constant at the end.
 */
#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"
#include "core/utils/Money.h"

#include <QString>

#include <limits>

// One line of a past order. Kept inside its detail record (custProdDetl), never in rows of
// its own table.
struct OrderHistoryProductItemVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(double lineNr MEMBER lineNr)
    Q_PROPERTY(QString avlbltyCd MEMBER avlbltyCd)
    Q_PROPERTY(QString itemFscNumber MEMBER itemFscNumber)
    Q_PROPERTY(double itemCampaignNr MEMBER itemCampaignNr)
    Q_PROPERTY(double itemCampaignYear MEMBER itemCampaignYear)
    Q_PROPERTY(QString lineNrNm MEMBER lineNrNm)
    Q_PROPERTY(QString productTyp MEMBER productTyp)
    Q_PROPERTY(Money itemPrice MEMBER itemPrice)
    Q_PROPERTY(double qty MEMBER qty)
    Q_PROPERTY(QString success MEMBER success)
    Q_PROPERTY(QString validItem MEMBER validItem)
    Q_PROPERTY(Money totalItemPrice MEMBER totalItemPrice)

public:
    // NaN stands for "no number" and equals nothing, not even itself, so test it with std::isnan
    // and not with ==.
    double lineNr = std::numeric_limits<double>::quiet_NaN();
    // Starts as a null QString. isNull() tells that from an empty text, while == treats the two as
    // equal.
    QString avlbltyCd;
    QString itemFscNumber;
    double itemCampaignNr = std::numeric_limits<double>::quiet_NaN();
    double itemCampaignYear = std::numeric_limits<double>::quiet_NaN();
    QString lineNrNm = QStringLiteral("");
    QString productTyp = QStringLiteral("");
    // Written out because a plain Money() reads as the amount 0, not as a missing one.
    Money itemPrice = Money::fromDecimalText(u"");
    double qty = std::numeric_limits<double>::quiet_NaN();
    QString success;
    QString validItem;
    Money totalItemPrice = Money::fromDecimalText(u"");

    // Compares the StoredRecord part and then the members in order. One NaN makes the result
    // false, so two freshly made records are unequal, and so are a record without qty and its own
    // copy.
    bool operator==(const OrderHistoryProductItemVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool ORDER_HISTORY_PRODUCT_ITEM_MEMBERS =
    RecordMembers::declare<OrderHistoryProductItemVO>({
        {"id", &OrderHistoryProductItemVO::id},
        {"lineNr", &OrderHistoryProductItemVO::lineNr},
        {"avlbltyCd", &OrderHistoryProductItemVO::avlbltyCd},
        {"itemFscNumber", &OrderHistoryProductItemVO::itemFscNumber},
        {"itemCampaignNr", &OrderHistoryProductItemVO::itemCampaignNr},
        {"itemCampaignYear", &OrderHistoryProductItemVO::itemCampaignYear},
        {"lineNrNm", &OrderHistoryProductItemVO::lineNrNm},
        {"productTyp", &OrderHistoryProductItemVO::productTyp},
        {"itemPrice", &OrderHistoryProductItemVO::itemPrice},
        {"qty", &OrderHistoryProductItemVO::qty},
        {"success", &OrderHistoryProductItemVO::success},
        {"validItem", &OrderHistoryProductItemVO::validItem},
        {"totalItemPrice", &OrderHistoryProductItemVO::totalItemPrice},
    });
