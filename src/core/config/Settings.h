#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

// The app's settings: secrets, keys, addresses and time-outs that are not constants of the code.
// Read from the packaged "assets/settings.json", then from the JSON file named by the
// environment variable BEXA_SETTINGS_FILE (its keys win), then from in-process overrides. A
// named file that is no regular file, is larger than MAX_FILE_SIZE or holds no JSON object is
// ignored, with a warning that says why.
class Settings {
public:
    static constexpr qint64 MAX_FILE_SIZE = 1024 * 1024;

    static QVariant value(const QString& key, const QVariant& fallback = {});
    static QString string(const QString& key, const QString& fallback = {});
    static int integer(const QString& key, int fallback = 0);

    static void setOverride(const QString& key, const QVariant& value);
    static void clearOverrides();
    // Forgets what was read so the next lookup reads the files again.
    static void reload();

private:
    static const QVariantMap& values();
};
