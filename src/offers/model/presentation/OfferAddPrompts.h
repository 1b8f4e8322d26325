#pragma once

#include "offers/model/vo/OfferWishlistItemVO.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class IPageLoadTracker;
class LanguageModel;

// What the offer detail pop-overs' add sequences ask and record alike: the over-limit
// confirmation, the new-order question and the analytics click of an add. The answers call back
// only while owner lives.
class OfferAddPrompts {
public:
    // "{qtyAdded}" is the total; confirm calls confirmed, cancel only closes.
    static void askQuantity(QObject* owner, const LanguageModel* language, int total,
                            const std::function<void()>& confirmed);
    // Yes calls yes, the other button only closes.
    static void askNewOrder(QObject* owner, const LanguageModel* language,
                            const std::function<void()>& yes);
    // kind: "Offers" or "DemoItems"; products lists ";" and each line number, joined by ",".
    static void trackAdd(IPageLoadTracker* tracker, const QString& view, const QString& kind,
                         const QString& pageName, const QList<OfferWishlistItemVO>& items);
};
