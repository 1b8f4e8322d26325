/*
 * Holds one order line as a plain value that QML reads by property name and the record code
 * reaches through a table of member pointers. Each field declared here appears three times, as a
 * property, as a member with its starting value and as a table entry, so a new or renamed field
 * must change in all three. The table is an inline variable, so it is set up once per program
 * however many sources include this header. PricingDetailsVO and RepPendingOrderDetailVO both
 * carry lists of these lines, so a change of layout or default reaches both.
 */
#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"
#include "core/utils/Money.h"

#include <QString>

// One line of a pending order, read from the order's detail or from a pricing. Kept only inside
// its order's row.
struct OrderItemVO : StoredRecord {
    // Gives the struct a meta-object without making it a QObject, so lines stay copyable and can
    // sit in a QList. A gadget has no signals, so writing a field notifies nobody. The macro also
    // leaves the access private, which is why public: is repeated before the fields.
    Q_GADGET
    Q_PROPERTY(bool success MEMBER success)
    Q_PROPERTY(QString avlbltyCd MEMBER avlbltyCd)
    Q_PROPERTY(Money brchrPrcAmt MEMBER brchrPrcAmt)
    Q_PROPERTY(QString frstNm MEMBER frstNm)
    Q_PROPERTY(QString itemCampaignNr MEMBER itemCampaignNr)
    Q_PROPERTY(QString itemCampaignYear MEMBER itemCampaignYear)
    Q_PROPERTY(double itemFscNumber MEMBER itemFscNumber)
    Q_PROPERTY(QString lastNm MEMBER lastNm)
    Q_PROPERTY(QString lineNr MEMBER lineNr)
    Q_PROPERTY(QString lineNrDesc MEMBER lineNrDesc)
    Q_PROPERTY(QString mddlNm MEMBER mddlNm)
    Q_PROPERTY(QString ordDetlId MEMBER ordDetlId)
    Q_PROPERTY(int qty MEMBER qty)
    Q_PROPERTY(bool validItem MEMBER validItem)
    Q_PROPERTY(double custId MEMBER custId)
    Q_PROPERTY(QString orderTyp MEMBER orderTyp)
    Q_PROPERTY(QString orderTypLbl MEMBER orderTypLbl)
    Q_PROPERTY(double ordId MEMBER ordId)
    Q_PROPERTY(Money repTotalPrc MEMBER repTotalPrc)
    Q_PROPERTY(Money brchrTotalPrc MEMBER brchrTotalPrc)
    Q_PROPERTY(Money totalEarnings MEMBER totalEarnings)
    Q_PROPERTY(double pageNumber MEMBER pageNumber)
    Q_PROPERTY(QString imagePath MEMBER imagePath)
    Q_PROPERTY(QString spreadID MEMBER spreadID)
    Q_PROPERTY(QString brochureID MEMBER brochureID)
    Q_PROPERTY(QString validationError MEMBER validationError)
    Q_PROPERTY(QString orderTypLabel MEMBER orderTypLabel)
    Q_PROPERTY(QString prsnlInd MEMBER prsnlInd)
    Q_PROPERTY(QString greyedOut MEMBER greyedOut)
    Q_PROPERTY(bool retainShortedProduct MEMBER retainShortedProduct)
    Q_PROPERTY(QString substituteLineNr MEMBER substituteLineNr)
    Q_PROPERTY(QString substituteLineNrDesc MEMBER substituteLineNrDesc)
    Q_PROPERTY(QString substituteProdTyp MEMBER substituteProdTyp)
    Q_PROPERTY(Money substituteItemPrice MEMBER substituteItemPrice)
    Q_PROPERTY(QString substituteItemImagePath MEMBER substituteItemImagePath)

public:
    bool success = false;
    QString avlbltyCd = QStringLiteral("");
    Money brchrPrcAmt;
    QString frstNm = QStringLiteral("");
    QString itemCampaignNr = QStringLiteral("");
    // Two-digit years stay as they came; a merge widens them.
    QString itemCampaignYear = QStringLiteral("");
    // Starts at -1, unlike the other numbers here, so a line that never received a value differs
    // from one that received 0.
    double itemFscNumber = -1;
    QString lastNm = QStringLiteral("");
    QString lineNr = QStringLiteral("");
    QString lineNrDesc = QStringLiteral("");
    QString mddlNm = QStringLiteral("");
    // The line's id within the order at the gateway: the key for edits and deletions.
    QString ordDetlId = QStringLiteral("");
    int qty = 0;
    // Starts true while success starts false, so a line counts as valid until something clears the
    // flag.
    bool validItem = true;
    double custId = 0;
    QString orderTyp = QStringLiteral("");
    QString orderTypLbl;
    // Starts at 0, whereas ordId in RepPendingOrderDetailVO starts as NaN, so a NaN test does not
    // find an unset id here. With no field starting as NaN, the defaulted comparison finds two
    // fresh lines equal.
    double ordId = 0;
    // Stored, not computed: raising qty from 2 to 3 leaves this total and the two below as they
    // were until they are written again.
    Money repTotalPrc;
    Money brchrTotalPrc;
    Money totalEarnings;
    double pageNumber = 0;
    QString imagePath = QStringLiteral("");
    QString spreadID = QStringLiteral("");
    QString brochureID = QStringLiteral("");
    QString validationError = QStringLiteral("");
    // A separate field from orderTypLbl, with its own property and table entry; setting one leaves
    // the other unchanged.
    QString orderTypLabel = QStringLiteral("");
    // A text flag, as is greyedOut: "N" is a non-empty string and so true in a QML condition,
    // which means it has to be compared with the letter.
    QString prsnlInd = QStringLiteral("N");
    QString greyedOut = QStringLiteral("N");
    bool retainShortedProduct = false;
    // Nothing ties the substitute fields together, so replacing a substitute means writing all
    // five, or details of the previous one remain.
    QString substituteLineNr = QStringLiteral("");
    QString substituteLineNrDesc = QStringLiteral("");
    QString substituteProdTyp = QStringLiteral("");
    Money substituteItemPrice;
    QString substituteItemImagePath = QStringLiteral("");

    // Every field, not only the stored id: lines from the gateway all carry id 0, and QML only
    // redraws a row when its new line compares unequal to the old one.
    bool operator==(const OrderItemVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool ORDER_ITEM_MEMBERS = RecordMembers::declare<OrderItemVO>({
    {"id", &OrderItemVO::id},
    {"success", &OrderItemVO::success},
    {"avlbltyCd", &OrderItemVO::avlbltyCd},
    {"brchrPrcAmt", &OrderItemVO::brchrPrcAmt},
    {"frstNm", &OrderItemVO::frstNm},
    {"itemCampaignNr", &OrderItemVO::itemCampaignNr},
    {"itemCampaignYear", &OrderItemVO::itemCampaignYear},
    {"itemFscNumber", &OrderItemVO::itemFscNumber},
    {"lastNm", &OrderItemVO::lastNm},
    {"lineNr", &OrderItemVO::lineNr},
    {"lineNrDesc", &OrderItemVO::lineNrDesc},
    {"mddlNm", &OrderItemVO::mddlNm},
    {"ordDetlId", &OrderItemVO::ordDetlId},
    {"qty", &OrderItemVO::qty},
    {"validItem", &OrderItemVO::validItem},
    {"custId", &OrderItemVO::custId},
    {"orderTyp", &OrderItemVO::orderTyp},
    {"orderTypLbl", &OrderItemVO::orderTypLbl},
    {"ordId", &OrderItemVO::ordId},
    {"repTotalPrc", &OrderItemVO::repTotalPrc},
    {"brchrTotalPrc", &OrderItemVO::brchrTotalPrc},
    {"totalEarnings", &OrderItemVO::totalEarnings},
    {"pageNumber", &OrderItemVO::pageNumber},
    {"imagePath", &OrderItemVO::imagePath},
    {"spreadID", &OrderItemVO::spreadID},
    {"brochureID", &OrderItemVO::brochureID},
    {"validationError", &OrderItemVO::validationError},
    {"orderTypLabel", &OrderItemVO::orderTypLabel},
    {"prsnlInd", &OrderItemVO::prsnlInd},
    {"greyedOut", &OrderItemVO::greyedOut},
    {"retainShortedProduct", &OrderItemVO::retainShortedProduct},
    {"substituteLineNr", &OrderItemVO::substituteLineNr},
    {"substituteLineNrDesc", &OrderItemVO::substituteLineNrDesc},
    {"substituteProdTyp", &OrderItemVO::substituteProdTyp},
    {"substituteItemPrice", &OrderItemVO::substituteItemPrice},
    {"substituteItemImagePath", &OrderItemVO::substituteItemImagePath},
});
