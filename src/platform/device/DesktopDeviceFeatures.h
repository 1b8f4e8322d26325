#pragma once

#include "DeviceFeatures.h"
#include "KeyStoreChoice.h"

#include <functional>

// The device features on a desktop. Files live in the folder that storageFolder names at the
// time of each call: the device id (a random id made once and kept) and, where no secret
// service answers (a headless machine, CI), the key store as an owner-only file (see
// PlainFileKeyStore). Where one answers, the key store is the session's secret service (see
// KeychainKeyStore). The choice is made at the first stored value and recorded (see
// KeyStoreChoice); it is told to log.
class DesktopDeviceFeatures : public DeviceFeatures {
public:
    static inline const QString DEVICE_ID_FILE = QStringLiteral("device-id");
    static inline const QString CREATED_IMAGES_FOLDER = QStringLiteral("created-images");
    // Where storeInDB keeps its record inside the key store file.
    static inline const QString SHARED_DATABASE_GROUP = QStringLiteral("shared-database");
    static inline const QString SHARED_DATABASE_KEY = QStringLiteral("record");

    // secretService opens the secret service under a service name; the session's own when
    // none is given.
    explicit DesktopDeviceFeatures(std::function<QString()> storageFolder,
                                   std::function<void(const QString&)> log = {},
                                   KeyStoreChoice::SecretServiceFactory secretService = {});

    QString getDeviceId() override;
    QString getDeviceModel() override;
    // The maker named by the firmware, empty when the system does not say.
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

    // No desktop registry tells which other apps are installed: always false.
    bool checkAppById(const QString& appId) override;
    void openAppInStore(const QString& storeUrl) override;

    // The desktop's mail program through the mail composer; it takes no attachment.
    bool isMailComposerAvailable() override;
    void sendMail(const QString& subject, const QString& body, const QString& to, const QString& cc,
                  const QString& bcc, const QString& attachment) override;
    // A desktop has no message composer: nothing opens (the app asks only on iOS).
    void sendMessage(const QString& recipients, const QString& body) override;

    // Keeps only the latest created picture, under a new name each time so that a view showing
    // the previous one never shows a stale copy.
    QString createAndResizeImage(const QImage& bitmap, int width, int quality) override;
    void resizeImage(const QString& path, const QString& unused, int height,
                     int unusedNumber) override;

    void exitApp() override;

private:
    QString filePath(const QString& name) const;

    std::function<QString()> m_storageFolder;
    KeyStoreChoice m_keyStore;
};
