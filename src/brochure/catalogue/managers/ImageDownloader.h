#pragma once

#include "BrochureImageFetch.h"

#include <QObject>
#include <QVariantMap>

// One file download of ImageDownloadManager. dataObject is the request record it belongs to,
// kept for the time of the download so that its outcome reaches the right request.
class ImageDownloader : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(ImageDownloader&, BrochureImageFetch::Outcome)>;

    ImageDownloader(const QVariantMap& dataObject, QObject* parent);

    // Fetches url into path; done runs once, then the downloader goes.
    void load(const QString& url, const QString& path, bool demonstration, Done done);

    QVariantMap dataObject;
};
