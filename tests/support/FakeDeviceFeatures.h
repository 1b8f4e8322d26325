#pragma once

#include "platform/device/DeviceFeatures.h"

#include <QMap>
#include <QSet>
#include <QStringList>

// Device features with answers of the test's choosing. Every call is recorded by name and
// arguments ("insert(key,value)"); the key store is a map per access group. Installs itself in
// the native-extension access point while it lives.
class FakeDeviceFeatures : public DeviceFeatures {
public:
    FakeDeviceFeatures();
    ~FakeDeviceFeatures() override;

    QString getDeviceId() override;
    QString getDeviceModel() override;
    QString getDeviceManufacturer() override;
    QString getCountryCode() override;
    QString get(const QString& key) override;
    KeyStoreAnswer find(const QString& key) override;
    void insert(const QString& key, const QString& value) override;
    void insertOrUpdate(const QString& key, const QString& value,
                        const QString& accessGroup) override;
    void storeInDB(const QString& value) override;
    QString checkInternetConnectionType() override;
    QString applicationStateNew() override;
    bool checkAppById(const QString& appId) override;
    void openAppInStore(const QString& storeUrl) override;
    bool isMailComposerAvailable() override;
    void sendMail(const QString& subject, const QString& body, const QString& to, const QString& cc,
                  const QString& bcc, const QString& attachment) override;
    void sendMessage(const QString& recipients, const QString& body) override;
    QString createAndResizeImage(const QImage& bitmap, int width, int quality) override;
    void resizeImage(const QString& path, const QString& unused, int height,
                     int unusedNumber) override;
    void exitApp() override;

    int count(const QString& operation) const;

    QString deviceId = QStringLiteral("fake-device-id");
    QString model = QStringLiteral("Fake Phone");
    QString manufacturer = QStringLiteral("Fake Maker");
    QString countryCode = QStringLiteral("GB");
    QString connectionType;
    QString applicationState = QStringLiteral("active");
    QSet<QString> installedApps;
    bool mailComposerAvailable = true;
    QString createdImagePath = QStringLiteral("created-images/photo.jpg");
    // Access group -> key -> value; storeInDB writes key "" of group "db".
    QMap<QString, QMap<QString, QString>> keyStore;
    // The next that many key store calls fail as an unreachable store does: reads answer a
    // failure (get an empty text), writes keep nothing.
    int keyStoreFailures = 0;
    QStringList calls;

private:
    void record(const QString& operation, const QStringList& arguments = {});
    bool failsNow();
};
