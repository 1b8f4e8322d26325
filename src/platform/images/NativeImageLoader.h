#pragma once

#include <QObject>
#include <QString>

// The device's own image saver: fetches an image address into a local file. Each request ends
// with one imageSaved notice; the notice names no image, so a caller keeps its latest request.
class NativeImageLoader : public QObject {
    Q_OBJECT
public:
    static inline const QString ACTION_SUCCESS = QStringLiteral("ACTION_SUCCESS");
    static inline const QString ACTION_FAILED = QStringLiteral("ACTION_FAILED");

    using QObject::QObject;

    // Saves the image at url as fileName inside folderPath (made when missing).
    virtual void saveImage(const QString& url, const QString& folderPath,
                           const QString& fileName) = 0;

Q_SIGNALS:
    // ACTION_SUCCESS, or another text on failure.
    void imageSaved(const QString& status);
};
