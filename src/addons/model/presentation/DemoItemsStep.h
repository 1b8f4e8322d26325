#pragma once

#include "offers/model/vo/OfferWishlistItemVO.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

// The rules of the demo items step without the screens: its step number, the quantity the
// added-items band reports, a demo offer row's first line, which pop-over a tapped offer opens,
// the single-item pop-over's add button and line, and the demo brochure list's start position.
class DemoItemsStep {
public:
    enum class Detail { None, SingleItem, Variations };

    // 1 without the brochure packs step, else 2.
    static int stepNumber(int ordFlowOffersShowBrochurePacks);
    // The kept quantity after a quantity report: a text that is not empty or a number that is
    // not 0 replaces it; anything else leaves it.
    static int keptQuantity(int kept, const QVariant& reported);
    // "(" + label + start campaign + ") - " + the title, or the description without a title.
    static QString rowTitle(const QVariantMap& offer, const QString& campaignLabel);
    static Detail detailFor(const QVariantMap& offer);
    // The single-item pop-over's add button for the field's value: from the required quantity,
    // and never above a restricting limit.
    static bool addEnabled(int value, int requiredQuantity, int prodLimit, bool restrict);
    // Above a limit that does not restrict, the add asks first.
    static bool asksConfirmation(int value, int prodLimit, bool restrict);
    // The line of the offer's first item; customer "0".
    static OfferWishlistItemVO lineFor(const QVariantMap& offer, int quantity,
                                       const QString& orderType);
    // The carousel's start: the stored position when it is in the list, else the first.
    static int startIndex(int defaultCampaignIndex, int count);
};
