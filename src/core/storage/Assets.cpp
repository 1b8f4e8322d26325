/*
 * Maps a packaged path to the app's resources or to the folder set in the environment; exists()
 * and read() both go through location(), which answers an unpackaged path with an empty text.
 */
#include "Assets.h"

#include <QDir>
#include <QFile>

bool Assets::isPackagedPath(const QString& path)
{
    if (path.contains(QLatin1Char('\\')) || path.contains(QLatin1Char(':')))
        return false;
    const QString clean = QDir::cleanPath(path);
    // A path that cleaning would change is refused: "assets/../x" cleans to "x", which differs
    // from what came in.
    return clean == path && clean.startsWith(QLatin1String("assets/"));
}

QString Assets::location(const QString& path)
{
    if (!isPackagedPath(path))
        return {};
    const QString folder = qEnvironmentVariable("BEXA_ASSETS_DIR");
    const QString below = path.mid(int(qstrlen("assets/")));
    return folder.isEmpty() ? QStringLiteral(":/assets/") + below : QDir(folder).filePath(below);
}

bool Assets::exists(const QString& path)
{
    const QString where = location(path);
    return !where.isEmpty() && QFile::exists(where);
}

bool Assets::read(const QString& path, QByteArray* contents)
{
    const QString where = location(path);
    if (where.isEmpty())
        return false;
    QFile file(where);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *contents = file.readAll();
    return true;
}
