#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>

class AppInvocations;
class LocalPushExtension;

// The desktop's stand-in for the push service: gives the app an opened message as a device
// would. On the iOS profile the kit reports it with the payload's keys and {"aps": {"alert"}};
// on the default (Android) profile it arrives as the app's invoke with the text
// notification={"extra":<payload>}.
class LocalPushService : public QObject {
    Q_OBJECT
public:
    LocalPushService(LocalPushExtension* extension, AppInvocations* invocations,
                     std::function<bool()> isIos, QObject* parent = nullptr);

    void deliver(const QVariantMap& payload, const QString& alert);

private:
    QPointer<LocalPushExtension> m_extension;
    QPointer<AppInvocations> m_invocations;
    std::function<bool()> m_isIos;
};
