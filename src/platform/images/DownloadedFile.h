#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

class QNetworkReply;

// Turns a finished download into a file, all or nothing: only a successful (2xx) answer with a
// body is written, and it replaces an older file of that name in one step, so a failed or
// partial answer never destroys the file already there.
class DownloadedFile {
public:
    static inline const QStringList SCHEMES{QStringLiteral("http"), QStringLiteral("https")};

    // True for an address of one of SCHEMES; nothing else is ever fetched.
    static bool isFetchable(const QUrl& url);
    // A successful (2xx) answer that arrived whole: an ended or broken transfer keeps its
    // status but not its body.
    static bool isUsable(QNetworkReply& reply);
    // Ends the transfer as soon as its body is known to pass maxBytes: the announced length
    // first, then the bytes as they arrive. The ended reply is then not usable.
    static void limitSize(QNetworkReply& reply, qint64 maxBytes);
    // Ends the transfer when it has not finished deadlineMs after this call, however steadily
    // its bytes trickle in (the transfer time-out only counts a silence); 0 sets no deadline.
    // The ended reply is then not usable.
    static void limitTime(QNetworkReply& reply, int deadlineMs);
    // Writes the reply's body to path; false, with nothing changed, when the answer is not
    // usable or the file cannot be written.
    static bool save(QNetworkReply& reply, const QString& path);
    // Writes body as the file at path (folders made as needed) in one step; false, with
    // nothing changed, for an empty body or a failed write.
    static bool write(const QByteArray& body, const QString& path);
    // The same for a file its caller fetches again when it is missing or empty: it is not
    // flushed to the disk before it takes its name, a wait per file on a busy device. A power
    // cut may leave it missing or empty, never an older or partial body under its name.
    static bool writeRefetchable(const QByteArray& body, const QString& path);
};
