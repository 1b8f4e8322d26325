#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariantMap>

// The rules of the brochure carousel's labels: the campaign bar by the brochure's campaign
// state (0 current, -1 past, anything else future), the position text and the brochure type
// of its analytics records.
// QML: CarouselRules.barColor(brochure.brochureState)
class CarouselRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE static QString barColor(int brochureState);
    Q_INVOKABLE static QString arrowStyle(int brochureState);
    // campaignText, a space, the number; past and future add a space and their word.
    Q_INVOKABLE static QString campaignLabel(int brochureState, double campaignNumber,
                                             const QString& campaignText, const QString& pastText,
                                             const QString& futureText);
    // "2 of 5".
    Q_INVOKABLE static QString positionText(int selectedIndex, const QString& ofText, int total);
    // "Full" while downloading in full, else "Mini" with the mini edition stored, else "Full".
    Q_INVOKABLE static QString brochureType(const QVariantMap& brochure);
    // The brochure fields of the carousel's analytics records.
    Q_INVOKABLE static QVariantMap trackingFields(const QVariantMap& brochure);
};
