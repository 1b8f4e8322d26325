#pragma once

#include <QByteArray>

// Reference files are named ".gz" but may arrive packed or not, and HTTP clients unpack only
// what the server marks as encoded: a body that starts with the gzip magic bytes is inflated
// here, any other is taken as it is.
class GzipText {
public:
    // The plain bytes of body; false when a gzip body is corrupt, cut short or would unpack to
    // more than maxBytes.
    static bool maybeInflate(const QByteArray& body, QByteArray* plain, qint64 maxBytes);
    static bool isGzip(const QByteArray& body);
};
