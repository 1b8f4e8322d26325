#pragma once

#include "platform/images/NativeImageLoader.h"

#include <QList>

// Records each saveImage request and answers only when the test calls finish(); installs
// itself in the native-extension access point while it lives.
class FakeNativeImageLoader : public NativeImageLoader {
    Q_OBJECT
public:
    struct Request {
        QString url;
        QString folderPath;
        QString fileName;
    };

    FakeNativeImageLoader();
    ~FakeNativeImageLoader() override;

    void saveImage(const QString& url, const QString& folderPath, const QString& fileName) override;
    // Sends the one completion notice, as the device would.
    void finish(const QString& status = ACTION_SUCCESS) { Q_EMIT imageSaved(status); }

    QList<Request> requests;
};
