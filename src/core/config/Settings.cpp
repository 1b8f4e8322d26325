/*
 * Merges a packaged JSON file and an optional external one into a map that is built at the first
 * lookup and kept until reload(). A lookup asks the overrides, then that map, then the caller's
 * fallback. A source that cannot be used counts as an empty map, so the merge goes on with the
 * other.
 */
#include "Settings.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// No value means not read yet; a map that was read and found empty counts as loaded and is not
// read again.
std::optional<QVariantMap> loaded;
// Kept apart from the loaded map, so reload() leaves the overrides in force.
QVariantMap overrides;

QVariantMap parseObject(const QByteArray& bytes, const QString& path)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    // Valid JSON with an array at the top is refused too, as only an object gives keys.
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        qWarning().noquote() << "Settings: ignoring" << path
                             << "- it holds no JSON object:" << error.errorString();
        return {};
    }
    return doc.object().toVariantMap();
}

QVariantMap readPackaged(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parseObject(file.readAll(), path);
}

void ignoreNamed(const QString& path, const char* why)
{
    qWarning().noquote() << "Settings: ignoring the file named by BEXA_SETTINGS_FILE," << path
                         << "-" << why;
}

// The file an environment variable names may be anything: a device that never ends or a FIFO
// that no one writes to must neither fill the memory nor hold the start. It is opened without
// waiting, kept only when it is a regular file, and read up to the cap.
QVariantMap readNamed(const QString& path)
{
    // O_NONBLOCK lets the open of a FIFO return without a writer; O_CLOEXEC keeps the descriptor
    // out of programs started later.
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        ignoreNamed(path, "it cannot be opened");
        return {};
    }
    struct stat status {};
    // Asks about the open descriptor, not the path, so the file checked is the file read.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        ignoreNamed(path, "it is not a regular file");
        return {};
    }
    QFile file;
    // On success the QFile owns the descriptor and closes it; before that, every early return has
    // to close it by hand.
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        ignoreNamed(path, "it cannot be read");
        return {};
    }
    // One byte above the cap is requested: 1048577 bytes back prove the file too large, while
    // 1048576 are still accepted.
    const QByteArray bytes = file.read(Settings::MAX_FILE_SIZE + 1);
    if (bytes.size() > Settings::MAX_FILE_SIZE) {
        ignoreNamed(path, "it is larger than 1 MiB");
        return {};
    }
    return parseObject(bytes, path);
}
} // namespace

const QVariantMap& Settings::values()
{
    if (!loaded) {
        QVariantMap merged = readPackaged(QStringLiteral(":/assets/settings.json"));
        const QString extra = qEnvironmentVariable("BEXA_SETTINGS_FILE");
        if (!extra.isEmpty())
            merged.insert(readNamed(extra));
        loaded = merged;
    }
    return *loaded;
}

QVariant Settings::value(const QString& key, const QVariant& fallback)
{
    // contains() decides, not the value, so an override holding an invalid QVariant still hides
    // the file's entry.
    if (overrides.contains(key))
        return overrides.value(key);
    return values().value(key, fallback);
}

QString Settings::string(const QString& key, const QString& fallback)
{
    return value(key, fallback).toString();
}

int Settings::integer(const QString& key, int fallback)
{
    bool ok = false;
    // Text such as "30" converts to 30; "abc" clears ok and gives the fallback.
    const int result = value(key, fallback).toInt(&ok);
    return ok ? result : fallback;
}

void Settings::setOverride(const QString& key, const QVariant& value)
{
    overrides.insert(key, value);
}

void Settings::clearOverrides()
{
    overrides.clear();
}

void Settings::reload()
{
    loaded.reset();
}
