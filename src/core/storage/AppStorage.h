#pragma once

#include <QString>

// The app's private storage folder. Its root is QStandardPaths::AppDataLocation, or the folder
// named by the environment variable BEXA_APP_STORAGE (tests use a temporary one).
class AppStorage {
public:
    static QString root();
    static void setRoot(const QString& root);

    // The absolute path of a path relative to the root, or an empty text when the relative path
    // would lead outside the root: names taken from outside data never escape app storage.
    static QString filePath(const QString& relative);
    static bool isInside(const QString& absolutePath);

    // A file name made only of letters, digits, '.', '-' and '_' (others become '_'), never
    // "", "." or "..": the one way a name from outside data becomes a file name.
    static QString safeName(const QString& name);

    // A stored file's address, "app-storage:/" and its path relative to the root: what records
    // keep for a downloaded file, so that it is known as local wherever the text travels.
    static inline const QString ADDRESS_SCHEME = QStringLiteral("app-storage");
    static QString address(const QString& relative);
    // The absolute path an app-storage address names; empty for any other text and for an
    // address that would lead outside the root.
    static QString pathOfAddress(const QString& address);

    // From now on every file and folder this process creates is its user's only (0600 / 0700 on
    // a desktop, whose other users and programs could otherwise read the app's data), and so is
    // the root; files and folders already in it that others could reach are closed too. Called
    // once, first thing in main.
    static void keepFilesPrivate();

    // Marks a file or folder as excluded from device backup; the desktop keeps no such flag.
    static void excludeFromBackup(const QString& path);
};
