#pragma once

#include "NativeImageLoader.h"
#include "platform/network/GuardedNetworkAccess.h"

// Saves images with the desktop's own HTTP stack, one request at a time or many at once.
class DesktopNativeImageLoader : public NativeImageLoader {
    Q_OBJECT
public:
    // transferTimeoutMs: how long a download may stay idle before it fails; maxBytes: the
    // largest image kept, a larger one fails; deadlineMs: how long a download may take in all.
    DesktopNativeImageLoader(int transferTimeoutMs, qint64 maxBytes, int deadlineMs,
                             QObject* parent = nullptr);

    // A fileName that is not a plain file name ("", "..", or one holding a folder) fails.
    void saveImage(const QString& url, const QString& folderPath, const QString& fileName) override;

private:
    void finishLater(const QString& status);

    GuardedNetworkAccess m_network;
    int m_transferTimeoutMs = 0;
    qint64 m_maxBytes = 0;
    int m_deadlineMs = 0;
};
