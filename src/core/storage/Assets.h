#pragma once

#include <QByteArray>
#include <QString>

// Files packaged with the app, addressed by their path below "assets/" ("assets/json/x.json").
// The environment variable BEXA_ASSETS_DIR points to a folder that is read instead.
class Assets {
public:
    // Whether path is a packaged path: relative, under "assets/", never leaving it.
    static bool isPackagedPath(const QString& path);
    // The file's contents; false when path is not a packaged path or the file is missing.
    static bool read(const QString& path, QByteArray* contents);
    static bool exists(const QString& path);
    // What Qt's file classes and QML open for a packaged path, or "" for any other path.
    static QString location(const QString& path);
};
