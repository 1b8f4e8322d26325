#pragma once

#include "platform/system/PlatformInfo.h"

// An operating system and package of the test's choosing; installs itself as the app's
// platform info while it lives.
class FakePlatformInfo : public PlatformInfo {
public:
    explicit FakePlatformInfo(QString osText = QStringLiteral("Linux 6.1.0-18-amd64"));
    ~FakePlatformInfo() override;

    QString osText() const override { return m_osText; }
    QList<NetworkInterface> networkInterfaces() const override { return interfaces; }
    QString appId() const override { return id; }
    QString appVersion() const override { return version; }
    QString appVersionLabel() const override { return versionLabel; }
    QString appName() const override { return name; }

    void setOsText(const QString& text) { m_osText = text; }

    QList<NetworkInterface> interfaces;
    QString id = QStringLiteral("com.example.app");
    QString version = QStringLiteral("2.1.0");
    QString versionLabel = QStringLiteral("2.1.0 (42)");
    QString name = QStringLiteral("Example");

private:
    QString m_osText;
};
