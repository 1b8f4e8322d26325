#pragma once

#include "configuration/model/vo/DeliveryTypeVO.h"

#include <QJsonArray>
#include <QList>
#include <QString>

// The representative's delivery types from the profile answer, each with the text of the
// delivery step's drop-down, the regular delivery "REG" first. An entry of the wrong form throws
// std::runtime_error.
class DeliveryTypeListBuilder {
public:
    struct Options {
        // The market shows no delivery days or dates: the label alone.
        bool datesDisabled = true;
        // The word after a number of days.
        QString daysText;
        // The locale of the dates, language-MARKET.
        QString locale;
    };

    static QList<DeliveryTypeVO> build(const QJsonArray& entries, const Options& options);

private:
    static QString dropdownLabel(const DeliveryTypeVO& type, const Options& options);
    static QString dateRange(const DeliveryTypeVO& type, const QString& locale);
};
