#pragma once

#include "configuration/model/vo/OrderTypeVO.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <optional>

// The decisions over the market's order type list that the order features share. Records
// passed as QVariant may be maps or records (Q_GADGET) with the named fields; numbers given as
// text are read as numbers.
class OrderTypeHelper {
public:
    // The first order type of the order's campaign (cmpgnNr, cmpgnYrNr) and type (orderTyp);
    // the last entry when none matches, nullopt only for an empty list.
    static std::optional<OrderTypeVO> getOrderType(const QList<OrderTypeVO>& list,
                                                   const QVariant& pendingOrder);
    // The index of the first entry of the same campaign and type; 0 when none matches.
    static int getIndexForOrderType(const QList<OrderTypeVO>& list, const OrderTypeVO& orderType);
    // For each campaign (two-digit campaignYear, campaignNum) in turn and each code of keys in
    // turn, the first order type of that code and campaign; others are left out.
    static QList<OrderTypeVO> sortOrderTypeWithKeyList(const QList<OrderTypeVO>& orderTypes,
                                                       const QVariantList& campaigns,
                                                       const QStringList& keys);
    // The entries of the campaign key (ordTypId) whose code is not excluded, in list order.
    static QList<OrderTypeVO> filterOrderTypByCmpgNr(const QList<OrderTypeVO>& list,
                                                     const QString& campaignKey,
                                                     const QStringList& excludedCodes);
    // One new record per campaign (the first of each ordTypId), ordered by year, then number,
    // holding only the campaign's identity, labels, deadline and item campaigns.
    static QList<OrderTypeVO> filterOrderType(const QList<OrderTypeVO>& orderTypes);
};
