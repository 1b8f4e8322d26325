#pragma once

#include "brochure/catalogue/model/IImageDownloadManager.h"
#include "core/context/Bean.h"

#include <QString>
#include <QVariant>

class AppConfigModel;

// Saves single files from the web into app storage (the pictures of favourite multimedia
// items) and deletes them again. No queue: every request gets its own ImageDownloader and runs
// at once. Outcomes go to the bus as ImageDownloadEvent: DOWNLOAD_COMPLETE with the request
// record {url, localFolderName, localFileName, data}, DOWNLOAD_FAIL with it after a failed
// download, or with nothing when no request was made or the file could not be written.
class ImageDownloadManager : public Bean, public IImageDownloadManager {
    Q_OBJECT
public:
    static inline const QString IMAGE_LOCAL_PATH = QStringLiteral("imageLocalPath");

    using Bean::Bean;

    void wire(Context& context) override;

    // An empty folder means "images", an empty name the text after the last "/" of url.
    // When data has a field imageLocalPath, it receives the stored file's address.
    Q_INVOKABLE void startDownload(const QString& url = {}, const QString& localFolderName = {},
                                   const QString& localFileName = {},
                                   const QVariant& data = {}) override;
    // Deletes the file an app-storage address names, when it is a file inside the images
    // folder of app storage; anything else is ignored.
    Q_INVOKABLE void deleteFile(const QString& path) override;
    Q_INVOKABLE void resetManager() {}

private:
    static QString relativePath(const QString& url, const QString& folder, const QString& name);
    static QVariant withLocalPath(const QVariant& data, const QString& address);

    EventBus* m_bus = nullptr;
    const AppConfigModel* m_appConfig = nullptr;
};
