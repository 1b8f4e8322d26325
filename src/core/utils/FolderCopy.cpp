/*
 * Copies folder trees entry by entry, calling itself for sub-folders. It stops at the first
 * failure and leaves in place what was copied so far. The developer's copy builds on it: check the
 * setting, clear the target, then copy the local databases out of app storage.
 */
#include "FolderCopy.h"

#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/storage/AppStorage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {
bool isLeftOut(const QString& name, const QStringList& leftOut)
{
    return std::any_of(leftOut.begin(), leftOut.end(),
                       [&name](const QString& prefix) { return name.startsWith(prefix); });
}
} // namespace

bool FolderCopy::copyFolder(const QString& source, const QString& target,
                            const QStringList& leftOut)
{
    const QDir from(source);
    if (!from.exists() || !QDir().mkpath(target))
        return false;
    // Hidden and system entries have to be asked for, or QDir would leave them out silently.
    const QFileInfoList entries =
        from.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString copy = target + QLatin1Char('/') + entry.fileName();
        if (isLeftOut(entry.fileName(), leftOut))
            continue;
        if (entry.isDir()) {
            // leftOut is not passed on, so it filters the top folder only; a sub-folder's file
            // with such a prefix is copied.
            if (!copyFolder(entry.filePath(), copy))
                return false;
            continue;
        }
        // QFile::copy refuses to overwrite, so an existing file goes first.
        QFile::remove(copy);
        if (!QFile::copy(entry.filePath(), copy))
            return false;
    }
    return true;
}

bool FolderCopy::developerModeOn()
{
    return Settings::value(DEVELOPER_MODE_SETTING).toBool();
}

bool FolderCopy::copyLocalDbToUserFolder()
{
    if (!developerModeOn())
        return false;
    const QString target = QDir::homePath() + QLatin1Char('/') + USER_COPY_FOLDER +
                           QLatin1Char('/') + AppConstants::LOCAL_DB_FOLDER_NAME;
    // copyFolder only adds and replaces; without this, files gone from storage would linger in the
    // copy.
    QDir(target).removeRecursively();
    return copyFolder(AppStorage::filePath(AppConstants::LOCAL_DB_FOLDER_NAME), target);
}
