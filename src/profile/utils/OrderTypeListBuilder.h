#pragma once

#include "configuration/model/vo/OrderTypeVO.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

// The order types of the current campaigns, built from the profile answer's order
// opportunities, with the campaigns whose items they take and the campaigns they order in.
// Campaign objects are {campaignNum: as the answer gives it, campaignYear: the last two
// characters of the year}. An entry of the wrong form throws std::runtime_error.
class OrderTypeListBuilder {
public:
    struct Options {
        // Text before the campaign number of a label.
        QString campaignPrefix;
        // The market hides order types: labels end after the year.
        bool orderTypesDisabled = false;
        // Unicode date pattern and locale of the delivery date texts.
        QString deliveryDateFormat;
        QString locale;
        // The label of an order type code.
        std::function<QString(const QString&)> orderTypeLabel;
    };
    struct Result {
        // By campaign year, then number (as numbers; equal campaigns keep their order).
        QList<OrderTypeVO> orderTypes;
        // Without repeats, by year, then number.
        QVariantList itemCampaignArr;
        // Without repeats, in order of first occurrence.
        QVariantList oppurCampaignArr;
    };

    static Result build(const QJsonArray& opportunities, const Options& options);

    // The opportunity's campaign key: year and number as the answer wrote them, joined by "_".
    static QString campaignKey(const QJsonObject& entry);
    static QVariantMap campaignObject(const QJsonObject& entry);

private:
    static OrderTypeVO orderTypeOf(const QJsonObject& entry, const Options& options,
                                   QVariantList* itemCampaigns);
    static QVariantList calendarDatesOf(const QJsonValue& dates, const Options& options);
    static QVariantList withoutRepeats(const QVariantList& campaigns);
    static void sortCampaigns(QVariantList* campaigns);
    static void sortOrderTypes(QList<OrderTypeVO>* orderTypes);
};
