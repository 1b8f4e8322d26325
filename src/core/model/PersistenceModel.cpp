#include "PersistenceModel.h"

#include "AppStorage.h"
#include "Utils.h"

#include <optional>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {
// The copy in memory and the file it belongs to: when app storage moves (a test's fresh root),
// the copy of the old file is not taken for the new one.
struct Store {
    QString path;
    std::optional<QVariantMap> map;
};

Store& store()
{
    static Store instance;
    return instance;
}

// The debug log keeps it for a mailed report; the console shows it while developing.
void report(const QString& text)
{
    const QString line = QStringLiteral("PersistenceModel: ") + text;
    Utils::log(line);
    qWarning().noquote() << line;
}

bool isRecord(const QVariant& value)
{
    return value.typeId() == QMetaType::QVariantMap || value.typeId() == QMetaType::QVariantHash;
}

// The map of a well-formed file, or nothing (with the reason) when it cannot be read or parsed.
std::optional<QVariantMap> readFile(const QString& path, QString* reason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = file.errorString();
        return std::nullopt;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        *reason = error.errorString();
        return std::nullopt;
    }
    const QJsonValue properties = document.object().value(PersistenceModel::PROPERTIES);
    if (!properties.isObject()) {
        *reason = QStringLiteral("no \"%1\" entry").arg(PersistenceModel::PROPERTIES);
        return std::nullopt;
    }
    return properties.toObject().toVariantMap();
}

// A file that cannot be used is kept beside for inspection and the store starts empty; writing
// over it would destroy whatever could still be recovered from it.
void moveAside(const QString& path, const QString& reason)
{
    const QString aside = path + QStringLiteral(".corrupt");
    QFile::remove(aside);
    const bool moved = QFile::rename(path, aside);
    report(QStringLiteral("%1 cannot be read (%2); %3, starting empty")
               .arg(path, reason,
                    moved ? QStringLiteral("moved to ") + aside
                          : QStringLiteral("could not move it aside")));
}

QVariantMap loadAtStart(const QString& path)
{
    if (!QFileInfo::exists(path))
        return {};
    QString reason;
    if (std::optional<QVariantMap> map = readFile(path, &reason))
        return *map;
    moveAside(path, reason);
    return {};
}

bool writeFile(const QString& path, const QVariantMap& map)
{
    QSaveFile file(path);
    const QJsonObject root{{PersistenceModel::PROPERTIES, QJsonObject::fromVariantMap(map)}};
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QJsonDocument(root).toJson(QJsonDocument::Compact)) < 0 || !file.commit()) {
        report(QStringLiteral("cannot write %1 (%2); values kept in memory only")
                   .arg(path, file.errorString()));
        return false;
    }
    AppStorage::excludeFromBackup(path);
    return true;
}

QVariantMap& loaded()
{
    Store& current = store();
    const QString path = PersistenceModel::filePath();
    if (!current.map || current.path != path) {
        current.path = path;
        current.map = loadAtStart(path);
    }
    return *current.map;
}

// Saves map as the whole store, then reads it back so values have the kinds a restart gives
// them. The map in memory is the newest state whatever happens on disk.
void persist(const QVariantMap& map)
{
    Store& current = store();
    current.path = PersistenceModel::filePath();
    current.map = map;
    if (!writeFile(current.path, map))
        return;
    QString reason;
    if (std::optional<QVariantMap> fresh = readFile(current.path, &reason))
        current.map = *fresh;
    else
        report(QStringLiteral("cannot read back %1 (%2); values kept in memory")
                   .arg(current.path, reason));
}
} // namespace

QVariant PersistenceModel::getValue(const QString& key)
{
    return loaded().value(key);
}

void PersistenceModel::setValue(const QString& key, const QVariant& value)
{
    QVariantMap map = loaded();
    if (value.isNull())
        map.remove(key);
    else
        map.insert(key, value);
    persist(map);
}

void PersistenceModel::clear(bool all)
{
    const QVariantMap& current = loaded();
    QVariantMap kept;
    const QVariant pushSettings = current.value(PUSH_SETTINGS);
    if (!all && isRecord(pushSettings))
        kept.insert(PUSH_SETTINGS, pushSettings);
    if (Utils::isAndroid() && current.contains(ANDY_TOKEN))
        kept.insert(ANDY_TOKEN, current.value(ANDY_TOKEN));
    persist(kept);
}

QString PersistenceModel::filePath()
{
    return AppStorage::filePath(FILE_NAME);
}

void PersistenceModel::unload()
{
    store().map.reset();
}
