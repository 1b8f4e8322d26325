#pragma once

#include "PushExtension.h"

#include <QHash>
#include <QString>

// The desktop's push kit: there is no push service, so the device token is made once and kept
// in a file of app storage, and each subscribe reports the registration on the next turn of
// the event loop, as a device would after it reached the service. Opened messages come from
// LocalPushService. The configuration is read from the shipped properties file.
class LocalPushExtension : public PushExtension {
    Q_OBJECT
public:
    LocalPushExtension(const QString& tokenPath, const QString& configPath);

    void init() override;
    void subscribe() override;
    void setBadgeNumber(const QString& number) override { m_badge = number; }

    QString badgeNumber() const { return m_badge; }
    // The configuration's value of key ("" when absent).
    QString setting(const QString& key) const { return m_settings.value(key); }
    // The device token, made and stored on first use.
    QString token();
    // Lets the app raise an opened message as the kit would.
    void openMessage(const QString& json) { emit messageOpened(json); }

private:
    static QHash<QString, QString> readProperties(const QString& path);

    QString m_tokenPath;
    QHash<QString, QString> m_settings;
    QString m_token;
    QString m_badge;
};
