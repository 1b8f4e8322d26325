#pragma once

#include <QString>
#include <QVariant>

// The file download into app storage, as the multimedia screens use it for favourite
// pictures; outcomes come as ImageDownloadEvent.
class IImageDownloadManager {
public:
    virtual ~IImageDownloadManager() = default;

    virtual void startDownload(const QString& url, const QString& localFolderName,
                               const QString& localFileName, const QVariant& data) = 0;
    virtual void deleteFile(const QString& path) = 0;
};
