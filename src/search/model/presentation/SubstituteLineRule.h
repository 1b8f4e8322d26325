#pragma once

#include "search/model/vo/SubstituteItemVO.h"

#include <QObject>

class AppConfigModel;
class LanguageModel;
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariant>
#include <QVariantMap>

// How an out-of-stock line shows on the out-of-stock list and the product options screen: its
// picture, its texts and its availability status, worked out from the line alone.
// QML: SubstituteLineRule.rowOf(line, {itemTxt, brochureLabelCampaign, showProductImage,
// productImageUrl, globalRedText, globalGreyText, isMarketUS, showLineNr,
// showReplacementProducts})
class SubstituteLineRule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    static inline const QString GREY_COLOR = QStringLiteral("#666666");
    static inline const QString RED_COLOR = QStringLiteral("#F30129");

    // {lineShown, lineText, campaignText, description, statusShown, indicator, statusText,
    // statusColor, imageSource}; empty for a value that holds no line. Numbers shown read in the
    // market's digits.
    Q_INVOKABLE static QVariantMap rowOf(const QVariant& line, const QVariantMap& properties);
    // The line a value holds (a SubstituteItemVO or its map); nullopt for anything else.
    static std::optional<SubstituteItemVO> lineOf(const QVariant& value);

    // The product image template with the FSC number and width 240 when the market shows
    // product images, the template holds both placeholders and the line has an FSC number;
    // else the brochure picture. Only http/https addresses and stored files are shown.
    static QString pictureOf(const SubstituteItemVO& line, int showProductImage,
                             const QString& productImageUrl);
    // A picture address as a source the screens may load, "" for any other.
    Q_INVOKABLE static QString safeSource(const QString& address);
    // {indicator, statusText, statusColor} for "GRY" and "RED"; empty for any other code.
    static QVariantMap statusOf(const QString& code, const QString& greyText,
                                const QString& redText);
    // The values rowOf reads, from the market settings, the user record and the texts.
    static QVariantMap propertiesOf(const AppConfigModel* config, const LanguageModel* language);
    // The campaign line: prefix, a space, the campaign number, "-" and the year, in the market's
    // digits.
    static QString campaignText(const QString& prefix, const SubstituteItemVO& line);
};
