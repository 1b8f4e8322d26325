#pragma once

#include "core/events/ImageStoreEvent.h"
#include "platform/network/GuardedNetworkAccess.h"

#include <QObject>

// Downloads one image into a file in app storage: directly in its root, or in a folder of the
// caller's (so that a name taken from the address cannot replace one of the app's own files).
// One object per download; the outcome arrives as one imageStoreEvent, ON_IMAGE_LOAD or
// ON_IMAGE_ERROR.
class ImageStoreLocally : public QObject {
    Q_OBJECT
public:
    explicit ImageStoreLocally(QObject* parent = nullptr);

    // The folder, relative to app storage, that the next loadImage writes into; "" the root.
    void setFolder(const QString& folder) { m_folder = folder; }

    // The file is named after the address's last path segment, made safe; an address with no
    // usable name, a failed transfer, an answer other than 2xx or an empty body all give
    // ON_IMAGE_ERROR and leave any file of that name as it was.
    void loadImage(const QString& url);

    // The target file's path inside app storage, once loadImage has chosen it.
    QString fileName() const { return m_fileName; }

    static QString fileNameFor(const QString& url);

Q_SIGNALS:
    void imageStoreEvent(const ImageStoreEvent& event);

private:
    void finish(QNetworkReply* reply);
    void failLater();

    GuardedNetworkAccess m_loader;
    QString m_folder;
    QString m_fileName;
};
