#pragma once

#include <QObject>
#include <QString>

// The device's push-notification kit. After init and subscribe it reports the device's
// registration with its token, possibly more than once and with another token; on iOS it
// reports each message the user opened as one JSON object in text.
class PushExtension : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void init() = 0;
    virtual void subscribe() = 0;
    // The app-icon badge as decimal text.
    virtual void setBadgeNumber(const QString& number) = 0;

Q_SIGNALS:
    void deviceRegistered(const QString& apid);
    void messageOpened(const QString& notificationValue);
};
