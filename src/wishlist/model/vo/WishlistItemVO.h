#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"
#include "core/utils/Money.h"
#include "customers/model/vo/CustomerDetailsVO.h"

#include <QString>

#include <memory>

// One bag line: a product (line number and campaign) with its quantity, what is shown for it,
// the customer it is for, its order type under full representative ordering and the result of
// the last validation. A row of "WishlistItemVO_Tbl" in the plain database; the customer record
// is stored whole in its column. The bag holds its lines behind shared pointers
// (WishlistItemPtr), so every holder sees the same line whatever its id.
struct WishlistItemVO : StoredRecord {
    Q_GADGET
    Q_CLASSINFO("Table", "WishlistItemVO_Tbl")
    Q_CLASSINFO("Column:disablePrsnlInd", "enablePrsnlInd")
    Q_PROPERTY(QString productID MEMBER productID)
    Q_PROPERTY(QString productDesc MEMBER productDesc)
    Q_PROPERTY(QString productName MEMBER productName)
    Q_PROPERTY(QString campaignID MEMBER campaignID)
    Q_PROPERTY(QString campaignYear MEMBER campaignYear)
    Q_PROPERTY(QString brochureID MEMBER brochureID)
    Q_PROPERTY(QString spreadID MEMBER spreadID)
    Q_PROPERTY(QString brochureName MEMBER brochureName)
    Q_PROPERTY(int pageNumber MEMBER pageNumber)
    Q_PROPERTY(Money price MEMBER price)
    Q_PROPERTY(int productQuantity MEMBER productQuantity)
    Q_PROPERTY(CustomerDetailsVO customerDetailsVO MEMBER customerDetailsVO)
    Q_PROPERTY(QString dateAdded MEMBER dateAdded)
    Q_PROPERTY(QString itemImagePath MEMBER itemImagePath)
    Q_PROPERTY(QString itemImageActualPath MEMBER itemImageActualPath)
    Q_PROPERTY(QString largeImagePath MEMBER largeImagePath)
    Q_PROPERTY(QString largeImageActualPath MEMBER largeImageActualPath)
    Q_PROPERTY(int validateSuccess MEMBER validateSuccess)
    Q_PROPERTY(QString validationError MEMBER validationError)
    Q_PROPERTY(int newMessage MEMBER newMessage)
    Q_PROPERTY(QString orderTypeId MEMBER orderTypeId)
    Q_PROPERTY(QString orderType MEMBER orderType)
    Q_PROPERTY(QString avlbltyCd MEMBER avlbltyCd)
    Q_PROPERTY(QString prodTyp MEMBER prodTyp)
    Q_PROPERTY(QString orderCampaignNumber MEMBER orderCampaignNumber)
    Q_PROPERTY(QString orderCampaignYear MEMBER orderCampaignYear)
    Q_PROPERTY(int fSC MEMBER fSC)
    Q_PROPERTY(QString prsnlInd MEMBER prsnlInd)
    Q_PROPERTY(QString disablePrsnlInd MEMBER disablePrsnlInd)

public:
    // A brochure product carries its printed page number, which the line's rows show as it
    // is: none below page 1.
    static int pageOfPrinted(int printed) { return printed > 0 ? printed - 1 : -1; }
    // The printed page of a stored pageNumber, the one way every reader turns it back; 0 for a
    // line of no page.
    static int printedPageOf(int stored) { return stored > -1 ? stored + 1 : 0; }

    // Catalogue line number, sent as lineNr.
    QString productID = QStringLiteral("");
    QString productDesc = QStringLiteral("");
    QString productName = QStringLiteral("");
    QString campaignID = QStringLiteral("");
    // Two or four digits, as the adding feature had it.
    QString campaignYear = QStringLiteral("");
    // "" for a line from the item catalogue.
    QString brochureID = QStringLiteral("");
    QString spreadID = QStringLiteral("");
    QString brochureName = QStringLiteral("");
    // Counted from 0, as a spread's position is; -1 when there is none.
    int pageNumber = 0;
    // The unit price.
    Money price;
    int productQuantity = 0;
    // The customer the line is for; customerId "0" is the representative's own order.
    CustomerDetailsVO customerDetailsVO;
    // Local time: year "/" month counted from 0 "/" day " " hour ":" mm ":" ss.
    QString dateAdded = QStringLiteral("");
    QString itemImagePath = QStringLiteral("");
    QString itemImageActualPath = QStringLiteral("");
    QString largeImagePath = QStringLiteral("");
    QString largeImageActualPath = QStringLiteral("");
    // 1 counts in totals and the bag count; 0 refused by the last validation.
    int validateSuccess = 1;
    QString validationError = QStringLiteral("");
    int newMessage = 0;
    // The order type's label (ordTypLbl) and code (ordTyp).
    QString orderTypeId = QStringLiteral("");
    QString orderType = QStringLiteral("");
    QString avlbltyCd = QStringLiteral("");
    QString prodTyp = QStringLiteral("");
    // The campaign of the order the line goes to.
    QString orderCampaignNumber = QStringLiteral("");
    QString orderCampaignYear = QStringLiteral("");
    int fSC = -1;
    // "Y" or "N".
    QString prsnlInd = QStringLiteral("N");
    // "Y" when the personal-use indicator may not be changed.
    QString disablePrsnlInd = QStringLiteral("N");

    bool operator==(const WishlistItemVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool WISHLIST_ITEM_MEMBERS = RecordMembers::declare<WishlistItemVO>({
    {"id", &WishlistItemVO::id},
    {"productID", &WishlistItemVO::productID},
    {"productDesc", &WishlistItemVO::productDesc},
    {"productName", &WishlistItemVO::productName},
    {"campaignID", &WishlistItemVO::campaignID},
    {"campaignYear", &WishlistItemVO::campaignYear},
    {"brochureID", &WishlistItemVO::brochureID},
    {"spreadID", &WishlistItemVO::spreadID},
    {"brochureName", &WishlistItemVO::brochureName},
    {"pageNumber", &WishlistItemVO::pageNumber},
    {"price", &WishlistItemVO::price},
    {"productQuantity", &WishlistItemVO::productQuantity},
    {"customerDetailsVO", &WishlistItemVO::customerDetailsVO},
    {"dateAdded", &WishlistItemVO::dateAdded},
    {"itemImagePath", &WishlistItemVO::itemImagePath},
    {"itemImageActualPath", &WishlistItemVO::itemImageActualPath},
    {"largeImagePath", &WishlistItemVO::largeImagePath},
    {"largeImageActualPath", &WishlistItemVO::largeImageActualPath},
    {"validateSuccess", &WishlistItemVO::validateSuccess},
    {"validationError", &WishlistItemVO::validationError},
    {"newMessage", &WishlistItemVO::newMessage},
    {"orderTypeId", &WishlistItemVO::orderTypeId},
    {"orderType", &WishlistItemVO::orderType},
    {"avlbltyCd", &WishlistItemVO::avlbltyCd},
    {"prodTyp", &WishlistItemVO::prodTyp},
    {"orderCampaignNumber", &WishlistItemVO::orderCampaignNumber},
    {"orderCampaignYear", &WishlistItemVO::orderCampaignYear},
    {"fSC", &WishlistItemVO::fSC},
    {"prsnlInd", &WishlistItemVO::prsnlInd},
    {"disablePrsnlInd", &WishlistItemVO::disablePrsnlInd},
});

using WishlistItemPtr = std::shared_ptr<WishlistItemVO>;
