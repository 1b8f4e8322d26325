/*
 * Keeps one root folder for the process and turns relative names and stored addresses into paths
 * below it. The root is settled on first use or by setRoot(). filePath() joins and cleans a path
 * and lets it through only if isInside() agrees, and pathOfAddress() relies on filePath() for the
 * same check. keepFilesPrivate() may come before or after the root is known.
 */
#include "AppStorage.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString configuredRoot;
bool filesPrivate = false;

constexpr QFileDevice::Permissions OTHERS = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;

// Everything below folder loses what its group and others may do; links are left, so nothing
// outside is changed through them.
void closeContents(const QString& folder)
{
    QDirIterator entries(folder,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        // Permissions are set only where a group or other bit is present, so entries already
        // closed cost no change.
        if (!entry.isSymLink() && (entry.permissions() & OTHERS))
            QFile::setPermissions(entry.filePath(), entry.permissions() & ~OTHERS);
    }
}

// Files an older version or another program left open (0644) are closed whatever the root's
// own mode: a database's new -wal and -shm files take the database file's mode. The contents go
// before the root, so a start cut short closes them the next time.
void makeOwnerOnly(const QString& folder)
{
    closeContents(folder);
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
} // namespace

QString AppStorage::root()
{
    if (configuredRoot.isEmpty()) {
        const QString fromEnvironment = qEnvironmentVariable("BEXA_APP_STORAGE");
        configuredRoot = fromEnvironment.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                             : fromEnvironment;
        QDir().mkpath(configuredRoot);
        // A call of keepFilesPrivate() made before the root was known left this to do.
        if (filesPrivate)
            makeOwnerOnly(configuredRoot);
    }
    return configuredRoot;
}

void AppStorage::keepFilesPrivate()
{
#ifdef Q_OS_UNIX
    // The mask takes the group's and others' bits from what is created later: 0666 becomes 0600
    // and 0777 becomes 0700.
    umask(S_IRWXG | S_IRWXO);
#endif
    filesPrivate = true;
    if (!configuredRoot.isEmpty())
        makeOwnerOnly(configuredRoot);
}

void AppStorage::setRoot(const QString& root)
{
    configuredRoot = QDir::cleanPath(QFileInfo(root).absoluteFilePath());
    QDir().mkpath(configuredRoot);
}

QString AppStorage::filePath(const QString& relative)
{
    const QString base = QDir::cleanPath(root());
    // Cleaning resolves the ".." parts before the check: below /data/app, "img/../a.txt" gives
    // /data/app/a.txt, while "../a.txt" gives /data/a.txt and so an empty text.
    const QString joined = QDir::cleanPath(base + QLatin1Char('/') + relative);
    return isInside(joined) ? joined : QString();
}

bool AppStorage::isInside(const QString& absolutePath)
{
    const QString base = QDir::cleanPath(root());
    const QString path = QDir::cleanPath(absolutePath);
    // The added slash keeps a neighbour such as /data/app2 from passing as part of /data/app.
    return path == base || path.startsWith(base + QLatin1Char('/'));
}

QString AppStorage::safeName(const QString& name)
{
    QString safe;
    safe.reserve(name.size());
    for (const QChar c : name) {
        const bool plain =
            (c.unicode() < 128 && c.isLetterOrNumber()) || c == u'.' || c == u'-' || c == u'_';
        safe.append(plain ? c : QChar(u'_'));
    }
    // An empty name turns into "_" and ".." into "_..", so the result never stands for a folder
    // itself or its parent.
    if (safe.isEmpty() || safe == QLatin1String(".") || safe == QLatin1String(".."))
        safe.prepend(QLatin1Char('_'));
    return safe;
}

QString AppStorage::address(const QString& relative)
{
    return ADDRESS_SCHEME + QStringLiteral(":/") + relative;
}

QString AppStorage::pathOfAddress(const QString& address)
{
    const QString prefix = ADDRESS_SCHEME + QLatin1Char(':');
    if (!address.startsWith(prefix))
        return {};
    // "app-storage:/img/a.png" leaves "/img/a.png"; the slash doubled by the join goes in
    // filePath()'s cleaning.
    return filePath(address.mid(prefix.size()));
}

void AppStorage::excludeFromBackup(const QString&) {}
