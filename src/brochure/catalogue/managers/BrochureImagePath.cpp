/*
 * Builds storage paths from cleaned segments, with an empty string standing for "no path"
 * throughout. segment cleans one piece and joined gives up the whole path when a piece is empty.
 * absolute and isPresent accept that empty result, so callers need to test it only where they
 * treat it differently.
 */
#include "BrochureImagePath.h"

#include "core/storage/AppStorage.h"

#include <QFileInfo>
#include <QStringList>

namespace {
QString segment(const QString& text)
{
    return text.isEmpty() ? QString() : AppStorage::safeName(text);
}

QString joined(const QStringList& segments)
{
    for (const QString& part : segments) {
        if (part.isEmpty())
            return {};
    }
    return segments.join(QLatin1Char('/'));
}
} // namespace

QString BrochureImagePath::fileNameOf(const QString& url)
{
    // Without a "/" lastIndexOf gives -1, so mid(0) takes the whole text; "pics/12/a.jpg" gives
    // "a.jpg".
    return segment(url.mid(url.lastIndexOf(QLatin1Char('/')) + 1));
}

QString BrochureImagePath::spreadImage(const QString& brochureID, const QString& size,
                                       const QString& url)
{
    return joined({IMAGES_FOLDER, segment(brochureID), segment(size), fileNameOf(url)});
}

QString BrochureImagePath::multimediaFolder(const QString& brochureID)
{
    return joined({IMAGES_FOLDER, segment(brochureID), MULTIMEDIA_FOLDER});
}

QString BrochureImagePath::multimediaFileName(const QString& mediaId, const QString& url)
{
    const QString name = fileNameOf(url);
    // Checked before joining, because the "_" would make even two empty parts look like a name.
    if (mediaId.isEmpty() || name.isEmpty())
        return {};
    return AppStorage::safeName(mediaId + QLatin1Char('_') + name);
}

QString BrochureImagePath::safeFolder(const QString& folder)
{
    QStringList parts;
    // Outer and doubled slashes vanish here: "/a//b/" yields the parts "a" and "b".
    for (const QString& part : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        parts.append(AppStorage::safeName(part));
    return parts.join(QLatin1Char('/'));
}

QString BrochureImagePath::absolute(const QString& relative)
{
    return relative.isEmpty() ? QString() : AppStorage::filePath(relative);
}

bool BrochureImagePath::isPresent(const QString& relative)
{
    const QFileInfo file(absolute(relative));
    return !relative.isEmpty() && file.isFile() && file.size() > 0;
}
