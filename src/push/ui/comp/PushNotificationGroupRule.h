#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QVariantMap>

// The rule of the push toggles on the settings screens: the preferences record a change of any
// toggle asks for. The generic value is sent only where its group is shown, else it stays "".
class PushNotificationGroupRule : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;

    // A new record's fields (the bus carries the map of PushPreferencesVO).
    Q_INVOKABLE static QVariantMap preferencesFor(bool campaignOffers, bool campaignOrders,
                                                  bool genericPush, bool genericShown);
};
