#pragma once

#include <QString>

// Where the catalogue keeps downloaded images in app storage, the one place every downloader
// takes its paths from, so a file stored by one is found by the others:
// spread images as "images/<brochureID>/<size>/<name>", multimedia pictures as
// "images/<brochureID>/multimedia/<mediaId>_<name>", <name> being the text after the last "/"
// of the image's address. Every segment taken from outside data is made a safe name; an empty
// segment makes no path at all, and the image then counts as failed.
class BrochureImagePath {
public:
    static inline const QString IMAGES_FOLDER = QStringLiteral("images");
    static inline const QString MULTIMEDIA_FOLDER = QStringLiteral("multimedia");

    // The text after the last "/" of url, made safe; "" for an empty address or one ending
    // in "/".
    static QString fileNameOf(const QString& url);
    // The relative path of a spread image, or "" when a segment is empty.
    static QString spreadImage(const QString& brochureID, const QString& size, const QString& url);
    // The relative folder and file name of a multimedia picture.
    static QString multimediaFolder(const QString& brochureID);
    static QString multimediaFileName(const QString& mediaId, const QString& url);
    // A relative folder given by a caller, each segment made safe; empty segments are dropped.
    static QString safeFolder(const QString& folder);

    // The absolute path of a relative one, "" when it is empty or leads outside app storage.
    static QString absolute(const QString& relative);
    // Whether a stored image is there: an empty file is a failed write, not an image.
    static bool isPresent(const QString& relative);
};
