/*
 * Passes plain bodies through and inflates gzip ones, told apart by their first two bytes; the
 * result is written only on success.
 */
#include "GzipText.h"

#include <zlib.h>

namespace {
// Adding 16 makes zlib expect a gzip header and trailer instead of its own format.
constexpr int GZIP_WINDOW_BITS = 16 + MAX_WBITS;
constexpr int CHUNK = 64 * 1024;

// Every member of the stream (gzip files may be concatenated), until the input is used up.
bool inflateAll(const QByteArray& body, QByteArray* plain, qint64 maxBytes)
{
    z_stream stream{};
    if (inflateInit2(&stream, GZIP_WINDOW_BITS) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.constData()));
    stream.avail_in = uInt(body.size());
    QByteArray out;
    char buffer[CHUNK];
    int status = Z_OK;
    while (true) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = CHUNK;
        status = inflate(&stream, Z_NO_FLUSH);
        // Input that ends inside a member lands here: inflate can make no more progress and
        // reports Z_BUF_ERROR, so the call fails.
        if (status != Z_OK && status != Z_STREAM_END)
            break;
        out.append(buffer, CHUNK - int(stream.avail_out));
        if (out.size() > maxBytes) {
            // The status may already be Z_STREAM_END, which would pass as success below. The limit
            // covers all members together, and a total of exactly maxBytes is accepted.
            status = Z_MEM_ERROR;
            break;
        }
        if (status == Z_STREAM_END) {
            if (stream.avail_in == 0)
                break;
            // Resetting keeps the input position, so the next member is read right after the last.
            if (inflateReset(&stream) != Z_OK)
                break;
        }
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        return false;
    *plain = out;
    return true;
}
} // namespace

bool GzipText::isGzip(const QByteArray& body)
{
    // Without the casts, 0x8b would be negative where char is signed and never match.
    return body.size() >= 2 && quint8(body.at(0)) == 0x1f && quint8(body.at(1)) == 0x8b;
}

bool GzipText::maybeInflate(const QByteArray& body, QByteArray* plain, qint64 maxBytes)
{
    if (!isGzip(body)) {
        *plain = body;
        return true;
    }
    return inflateAll(body, plain, maxBytes);
}
