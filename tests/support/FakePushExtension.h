#pragma once

#include "platform/push/PushExtension.h"

#include <QStringList>

// Records every call to the push kit in order and lets a test raise its two signals; installs
// itself in the native-extension access point while it lives.
class FakePushExtension : public PushExtension {
public:
    FakePushExtension();
    ~FakePushExtension() override;

    void init() override { calls.append(QStringLiteral("init")); }
    void subscribe() override { calls.append(QStringLiteral("subscribe")); }
    void setBadgeNumber(const QString& number) override
    {
        calls.append(QStringLiteral("setBadgeNumber:") + number);
        badge = number;
    }

    void registerDevice(const QString& token) { emit deviceRegistered(token); }
    void openMessage(const QString& json) { emit messageOpened(json); }

    QStringList calls;
    QString badge;
};
