/*
 * Tries the address as a stored file, then as a packaged one and last as a web address, so a local
 * copy wins.
 */
#include "ShownImageSource.h"

#include "core/storage/AppStorage.h"
#include "core/storage/Assets.h"

#include <QUrl>

QString ShownImageSource::of(const QString& address)
{
    if (address.isEmpty())
        return {};
    const QString stored = AppStorage::pathOfAddress(address);
    if (!stored.isEmpty())
        return QUrl::fromLocalFile(stored).toString();
    const QString packaged = Assets::location(address);
    // A leading colon marks a Qt resource path: ":/a.png" becomes "qrc:/a.png".
    if (!packaged.isEmpty())
        return packaged.startsWith(QLatin1Char(':')) ? QStringLiteral("qrc") + packaged
                                                     : QUrl::fromLocalFile(packaged).toString();
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") ? address : QString();
}
