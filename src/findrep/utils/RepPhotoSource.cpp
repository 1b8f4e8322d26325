/*
 * Resolves a photo reference to a loadable URL text, testing for a packaged path first and
 * treating the rest as a web address.
 */
#include "RepPhotoSource.h"

#include "core/storage/Assets.h"

#include <QUrl>

QString RepPhotoSource::of(const QString& photoUrl, bool demonstration)
{
    const QString photo = photoUrl.trimmed();
    if (Assets::isPackagedPath(photo)) {
        const QString where = demonstration ? Assets::location(photo) : QString();
        if (where.isEmpty())
            return QString();
        // A resource path ":/a.png" becomes "qrc:/a.png"; a disk path becomes a file URL.
        return where.startsWith(QLatin1Char(':')) ? QStringLiteral("qrc") + where
                                                  : QUrl::fromLocalFile(where).toString();
    }
    const QUrl url(photo);
    const QString scheme = url.scheme().toLower();
    if ((scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty())
        return QString();
    return url.toString();
}
