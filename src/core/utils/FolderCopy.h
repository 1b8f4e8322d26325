#pragma once

#include <QString>
#include <QStringList>

// Folder copies out of app storage: a plain recursive copy, and the developer's copy of the
// local databases into the user's folder, which only a developer build's setting allows (it
// puts the app's data where any program of the user can read it).
class FolderCopy {
public:
    static inline const QString DEVELOPER_MODE_SETTING = QStringLiteral("developerMode");
    static inline const QString USER_COPY_FOLDER = QStringLiteral("bexa");

    // Copies source with its files and sub-folders into target, replacing files of the same
    // name; false when source is missing or at the first file that cannot be copied. Files of
    // source itself whose names start with one of leftOut are not copied.
    static bool copyFolder(const QString& source, const QString& target,
                           const QStringList& leftOut = {});
    // Whether the setting "developerMode" is on (off when absent).
    static bool developerModeOn();
    // Replaces "bexa/localDb" of the user's folder by a copy of app storage's "localDb".
    // Does nothing, and answers false, while "developerMode" is off.
    static bool copyLocalDbToUserFolder();
};
