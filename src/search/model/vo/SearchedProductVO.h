#pragma once

#include "configuration/model/vo/OrderTypeVO.h"
#include "core/records/RecordMembers.h"
#include "core/records/Records.h"
#include "customers/model/vo/CustomerDetailsVO.h"
#include "SearchRowExtras.h"
#include "SearchRowProduct.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>

struct SpreadVO;

// One row of the product search results: a brochure product with its brochure and spread, or
// a line of the representative's item catalogue, with what the row shows and what a bag line
// made from it takes. Held in memory only.
//
// spread and product hold the row's SpreadVO and ProductVO, or nothing when the row has none
// (an item not printed in any brochure); a product listed by a search is read when first asked
// for (SearchRowProduct). extras holds the fields a row takes beyond the declared ones
// ("orderCampaignNumber", "orderCampaignYear" of the order type chosen for it, and
// "productName", the name the row shows).
//
// Rows have identity: the search's presentation model and its pop-over's list hold the same
// rows by shared handle (SearchedProductVO::Row), and a change to a row shows in both.
struct SearchedProductVO {
    Q_GADGET
    Q_PROPERTY(QString itemType MEMBER itemType)
    Q_PROPERTY(bool includeInResult MEMBER includeInResult)
    Q_PROPERTY(int lastIncludedItemIndex MEMBER lastIncludedItemIndex)
    Q_PROPERTY(int totalItems MEMBER totalItems)
    Q_PROPERTY(QList<OrderTypeVO> filterOrdTypes MEMBER filterOrdTypes)
    Q_PROPERTY(int brochureState MEMBER brochureState)
    Q_PROPERTY(int offset MEMBER offset)
    Q_PROPERTY(double campaignNumber MEMBER campaignNumber)
    Q_PROPERTY(QString campaignYear MEMBER campaignYear)
    Q_PROPERTY(QString brochureNumber MEMBER brochureNumber)
    Q_PROPERTY(QString brochureName MEMBER brochureName)
    Q_PROPERTY(QString brochureID MEMBER brochureID)
    Q_PROPERTY(QString iconPlaceholder MEMBER iconPlaceholder)
    Q_PROPERTY(QString thumbDownloadBg MEMBER thumbDownloadBg)
    Q_PROPERTY(QString spreadIcon MEMBER spreadIcon)
    Q_PROPERTY(QString mediumImagePath MEMBER mediumImagePath)
    Q_PROPERTY(QString mediumImagePathLocal MEMBER mediumImagePathLocal)
    Q_PROPERTY(QString smallImagePath MEMBER smallImagePath)
    Q_PROPERTY(QString smallImagePathLocal MEMBER smallImagePathLocal)
    Q_PROPERTY(QVariant spread MEMBER spread)
    Q_PROPERTY(QVariant product READ productValue WRITE setProductValue)
    Q_PROPERTY(QString customerId MEMBER customerId)
    Q_PROPERTY(QString customerName MEMBER customerName)
    Q_PROPERTY(CustomerDetailsVO customerVo READ customerVo WRITE setCustomerVo)
    Q_PROPERTY(QString prodTyp MEMBER prodTyp)
    Q_PROPERTY(int maxQnty MEMBER maxQnty)
    Q_PROPERTY(QString greyedOut MEMBER greyedOut)
    Q_PROPERTY(QString checkboxTicked MEMBER checkboxTicked)
    Q_PROPERTY(QString lineNr MEMBER lineNr)
    Q_PROPERTY(QString lineNrNm MEMBER lineNrNm)
    Q_PROPERTY(QString lineNrShrtDescTxt MEMBER lineNrShrtDescTxt)
    Q_PROPERTY(double brchrPrcAmt MEMBER brchrPrcAmt)
    Q_PROPERTY(int itemFscNr MEMBER itemFscNr)
    Q_PROPERTY(bool isSupportFullRepOrd MEMBER isSupportFullRepOrd)
    Q_PROPERTY(int productQuantity MEMBER productQuantity)
    Q_PROPERTY(QString orderType MEMBER orderType)
    Q_PROPERTY(QString orderTypeId MEMBER orderTypeId)
    Q_PROPERTY(QVariantMap extras READ extrasMap WRITE setExtrasMap)

public:
    using Row = std::shared_ptr<SearchedProductVO>;

    static inline const QString ORDER_CAMPAIGN_NUMBER = QStringLiteral("orderCampaignNumber");
    static inline const QString ORDER_CAMPAIGN_YEAR = QStringLiteral("orderCampaignYear");
    static inline const QString PRODUCT_NAME = SearchRowExtras::NAME;
    // Row kinds (itemType); rows of later pages carry none and count as product rows.
    static inline const QString ITEM_HEADER = QStringLiteral("header");
    static inline const QString ITEM_FIRST_ITEM = QStringLiteral("firstItem");
    static inline const QString ITEM_ITEM = QStringLiteral("item");
    static inline const QString ITEM_FOOTER = QStringLiteral("footer");

    QString itemType = QStringLiteral("");
    // True on header and footer rows.
    bool includeInResult = false;
    int lastIncludedItemIndex = 0;
    // Header rows: the campaign's number of matches.
    int totalItems = 0;
    // The order types the row offers (full ordering, representative).
    QList<OrderTypeVO> filterOrdTypes;
    int brochureState = 0;
    // Footer rows: the offset of the campaign's page fetched last.
    int offset = 0;

    double campaignNumber = -1;
    QString campaignYear = QStringLiteral("");
    QString brochureNumber = QStringLiteral("");
    QString brochureName = QStringLiteral("");
    QString brochureID = QStringLiteral("");
    // Pictures the search screen sets while it is open.
    QString iconPlaceholder = QStringLiteral("");
    QString thumbDownloadBg = QStringLiteral("");
    // The name of the spread's image field the row shows.
    QString spreadIcon = QStringLiteral("");
    QString mediumImagePath = QStringLiteral("");
    QString mediumImagePathLocal = QStringLiteral("");
    QString smallImagePath = QStringLiteral("");
    QString smallImagePathLocal = QStringLiteral("");
    QVariant spread;
    SearchRowProduct product;
    QString customerId = QStringLiteral("");
    QString customerName = QStringLiteral("");
    QString prodTyp = QStringLiteral("");
    // -1: no limit.
    int maxQnty = -1;
    QString greyedOut = QStringLiteral("N");
    QString checkboxTicked = QStringLiteral("N");
    QString lineNr = QStringLiteral("");
    QString lineNrNm = QStringLiteral("");
    QString lineNrShrtDescTxt = QStringLiteral("");
    double brchrPrcAmt = 0;
    // 0 when the line has no item code.
    int itemFscNr = 0;
    bool isSupportFullRepOrd = false;
    int productQuantity = 1;
    // The order type's code (ordTyp) and label (ordTypLbl).
    QString orderType = QStringLiteral("");
    QString orderTypeId = QStringLiteral("");
    SearchRowExtras extras;

    QVariant productValue() const { return product.toVariant(); }
    void setProductValue(const QVariant& value) { product = value; }
    QVariantMap extrasMap() const { return extras.toMap(); }
    void setExtrasMap(const QVariantMap& map) { extras = SearchRowExtras::fromMap(map); }

    // The spread's picture fields: which of its images the row shows, their addresses and
    // files, and the spread itself, held in value (rows of one spread share it).
    void setSpreadPicture(const SpreadVO& spread, const QVariant& value);
    void setSpreadPicture(const SpreadVO& spread);

    // The row's customer. The rows of one search share one record: it is the user's default for
    // all of them until one row is given its own.
    const CustomerDetailsVO& customerVo() const;
    void setCustomerVo(const CustomerDetailsVO& customer);
    void setCustomerVo(std::shared_ptr<const CustomerDetailsVO> customer);

    // Every declared field: the customer by value, a listed product as it reads.
    bool operator==(const SearchedProductVO& other) const
    {
        return Records::sameFields(*this, other);
    }

private:
    std::shared_ptr<const CustomerDetailsVO> m_customerVo;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool SEARCHED_PRODUCT_MEMBERS = RecordMembers::declare<SearchedProductVO>({
    {"itemType", &SearchedProductVO::itemType},
    {"includeInResult", &SearchedProductVO::includeInResult},
    {"lastIncludedItemIndex", &SearchedProductVO::lastIncludedItemIndex},
    {"totalItems", &SearchedProductVO::totalItems},
    {"filterOrdTypes", &SearchedProductVO::filterOrdTypes},
    {"brochureState", &SearchedProductVO::brochureState},
    {"offset", &SearchedProductVO::offset},
    {"campaignNumber", &SearchedProductVO::campaignNumber},
    {"campaignYear", &SearchedProductVO::campaignYear},
    {"brochureNumber", &SearchedProductVO::brochureNumber},
    {"brochureName", &SearchedProductVO::brochureName},
    {"brochureID", &SearchedProductVO::brochureID},
    {"iconPlaceholder", &SearchedProductVO::iconPlaceholder},
    {"thumbDownloadBg", &SearchedProductVO::thumbDownloadBg},
    {"spreadIcon", &SearchedProductVO::spreadIcon},
    {"mediumImagePath", &SearchedProductVO::mediumImagePath},
    {"mediumImagePathLocal", &SearchedProductVO::mediumImagePathLocal},
    {"smallImagePath", &SearchedProductVO::smallImagePath},
    {"smallImagePathLocal", &SearchedProductVO::smallImagePathLocal},
    {"spread", &SearchedProductVO::spread},
    {"customerId", &SearchedProductVO::customerId},
    {"customerName", &SearchedProductVO::customerName},
    {"prodTyp", &SearchedProductVO::prodTyp},
    {"maxQnty", &SearchedProductVO::maxQnty},
    {"greyedOut", &SearchedProductVO::greyedOut},
    {"checkboxTicked", &SearchedProductVO::checkboxTicked},
    {"lineNr", &SearchedProductVO::lineNr},
    {"lineNrNm", &SearchedProductVO::lineNrNm},
    {"lineNrShrtDescTxt", &SearchedProductVO::lineNrShrtDescTxt},
    {"brchrPrcAmt", &SearchedProductVO::brchrPrcAmt},
    {"itemFscNr", &SearchedProductVO::itemFscNr},
    {"isSupportFullRepOrd", &SearchedProductVO::isSupportFullRepOrd},
    {"productQuantity", &SearchedProductVO::productQuantity},
    {"orderType", &SearchedProductVO::orderType},
    {"orderTypeId", &SearchedProductVO::orderTypeId},
});

Q_DECLARE_METATYPE(SearchedProductVO::Row)
