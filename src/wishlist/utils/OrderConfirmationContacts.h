#pragma once

#include "profile/model/vo/RepProfileVO.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QUrl>
#include <QVariant>
#include <QVariantList>

// What the order confirmation offers around the representative: the contact bar's entries and
// title from the customer's representative, and the representatives' ordering site opened in
// the device browser. The site's address is a translated text, so only http and https leave
// the app.
class OrderConfirmationContacts : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    // A phone gives a call then a text message to the same number, an e-mail a mail entry.
    Q_INVOKABLE static QVariantList entries(const QVariant& rep);
    // First and last name with one blank, only when both are given.
    Q_INVOKABLE static QString title(const QVariant& rep);
    // False, with a log line, for anything but an http or https address.
    Q_INVOKABLE static bool openLink(const QString& address);

    static RepProfileVO profileOf(const QVariant& rep);
};
