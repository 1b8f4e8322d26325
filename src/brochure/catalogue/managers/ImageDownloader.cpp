/*
 * Runs one fetch, hands its outcome to the callback and then disposes of itself.
 */
#include "ImageDownloader.h"

ImageDownloader::ImageDownloader(const QVariantMap& dataObject, QObject* parent)
    : QObject(parent)
    , dataObject(dataObject)
{}

void ImageDownloader::load(const QString& url, const QString& path, bool demonstration, Done done)
{
    BrochureImageFetch::start(url, path, demonstration, this,
                              [this, done](BrochureImageFetch::Outcome outcome) {
                                  // Deletion waits for the event loop, so *this is still whole
                                  // while done uses it.
                                  deleteLater();
                                  done(*this, outcome);
                              });
}
