#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class PushExtension;

// The only code that talks to the push kit: passes init, subscribe and the badge number on
// and re-announces the kit's two signals as its own. One instance for the process; it follows
// the kit installed in the native-extension access point (a test's fake replaces it).
class UAPushNotificationSingleton : public QObject {
    Q_OBJECT
public:
    static UAPushNotificationSingleton* getInstance();

    void init();
    void subscribe();
    void setBadgeNumber(const QString& number);

Q_SIGNALS:
    // apid: the device's push token.
    void deviceRegistered(const QString& apid);
    // notificationValue: the opened message as JSON text.
    void messageOpened(const QString& notificationValue);

private:
    UAPushNotificationSingleton() = default;
    PushExtension& extension();

    QPointer<PushExtension> m_connected;
};
