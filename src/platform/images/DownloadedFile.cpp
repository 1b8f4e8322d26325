/*
 * One half watches a running reply, the other writes a finished one. limitSize and limitTime only
 * abort the transfer; the abort leaves an error on the reply, isUsable sees it, and save then
 * writes nothing. Both limits have to be set while the reply is running.
 */
#include "DownloadedFile.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QTimer>

#include <cstdio>

bool DownloadedFile::isFetchable(const QUrl& url)
{
    return url.isValid() && SCHEMES.contains(url.scheme().toLower()) && !url.host().isEmpty();
}

bool DownloadedFile::isUsable(QNetworkReply& reply)
{
    // Without an HTTP answer the attribute is empty and toInt() gives 0, which falls outside the
    // range.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status < 300 && reply.error() == QNetworkReply::NoError;
}

void DownloadedFile::limitSize(QNetworkReply& reply, qint64 maxBytes)
{
    QNetworkReply* watched = &reply;
    // A body of exactly maxBytes passes. The isRunning() test keeps later signals from aborting a
    // reply that has already ended.
    const auto check = [watched, maxBytes](qint64 bytes) {
        if (bytes > maxBytes && watched->isRunning())
            watched->abort();
    };
    // An answer may announce no length, so this check can only end a transfer early; the count of
    // received bytes below covers the rest.
    QObject::connect(watched, &QNetworkReply::metaDataChanged, watched, [watched, check] {
        const QVariant announced = watched->header(QNetworkRequest::ContentLengthHeader);
        if (announced.isValid())
            check(announced.toLongLong());
    });
    QObject::connect(watched, &QNetworkReply::downloadProgress, watched,
                     [check](qint64 received, qint64) { check(received); });
}

void DownloadedFile::limitTime(QNetworkReply& reply, int deadlineMs)
{
    if (deadlineMs <= 0)
        return;
    QNetworkReply* watched = &reply;
    // The reply is the timer's context, so the callback is dropped if the reply is deleted first.
    QTimer::singleShot(deadlineMs, watched, [watched] {
        if (watched->isRunning())
            watched->abort();
    });
}

bool DownloadedFile::save(QNetworkReply& reply, const QString& path)
{
    if (!isUsable(reply))
        return false;
    return write(reply.readAll(), path);
}

bool DownloadedFile::write(const QByteArray& body, const QString& path)
{
    if (body.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // Returning without commit() discards the temporary file and leaves the target as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size())
        return false;
    return file.commit();
}

bool DownloadedFile::writeRefetchable(const QByteArray& body, const QString& path)
{
    if (body.isEmpty())
        return false;
    const QFileInfo target(path);
    QDir().mkpath(target.absolutePath());
    // Written beside the target, so the rename below replaces it in one step.
    QTemporaryFile file(target.absoluteFilePath() + QStringLiteral(".XXXXXX.part"));
    // flush() hands Qt's buffered bytes to the system, so a failed write shows before the rename.
    if (!file.open() || file.write(body) != body.size() || !file.flush())
        return false;
    // The mode a newly saved file gets, not the private one of a temporary file.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    file.close();
    // QFile::rename would refuse an existing target; the POSIX rename replaces it.
    if (std::rename(QFile::encodeName(file.fileName()).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
        return false;
    // Switched off only now, so the returns above still remove the temporary file.
    file.setAutoRemove(false);
    return true;
}
