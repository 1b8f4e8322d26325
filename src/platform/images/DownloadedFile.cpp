#include "DownloadedFile.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkReply>
#include <QSaveFile>

bool DownloadedFile::isFetchable(const QUrl& url)
{
    return url.isValid() && SCHEMES.contains(url.scheme().toLower()) && !url.host().isEmpty();
}

bool DownloadedFile::isUsable(QNetworkReply& reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status < 300;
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
    if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size())
        return false;
    return file.commit();
}
