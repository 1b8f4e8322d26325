#include "PersistenceModel.h"

#include "core/storage/AppStorage.h"
#include "core/utils/JsonTextWriter.h"
#include "core/utils/Utils.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSaveFile>

#include <optional>

namespace {
// The copy in memory and the file it belongs to: when app storage moves (a test's fresh root),
// the copy of the old file is not taken for the new one. Values handed over as JSON text stay
// text until a read needs them; a key is either in the map or among the texts.
struct Store {
    QString path;
    std::optional<QJsonObject> map;
    QMap<QString, QByteArray> texts;
    bool unreadable = false;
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

// The map of a well-formed file, or nothing (with the reason) when it cannot be read or parsed.
std::optional<QJsonObject> readFile(const QString& path, QString* reason)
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
    return properties.toObject();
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

QJsonObject loadAtStart(const QString& path, bool* unreadable)
{
    *unreadable = false;
    if (!QFileInfo::exists(path))
        return {};
    QString reason;
    if (std::optional<QJsonObject> map = readFile(path, &reason))
        return *map;
    moveAside(path, reason);
    *unreadable = true;
    return {};
}

// The file's text in pieces, written one after the other: the map formatted, the texts as
// further entries of it. Nothing is copied into one text first.
QList<QByteArray> filePieces(const QJsonObject& map, const QMap<QString, QByteArray>& texts)
{
    const QJsonObject root{{PersistenceModel::PROPERTIES, map}};
    const QByteArray formatted = QJsonDocument(root).toJson(QJsonDocument::Compact);
    if (texts.isEmpty())
        return {formatted};
    // The formatted root ends in "}}": the map's end, then the root's.
    QList<QByteArray> pieces{formatted.chopped(2)};
    bool first = map.isEmpty();
    for (auto it = texts.constBegin(); it != texts.constEnd(); ++it) {
        const QByteArray quoted =
            QJsonDocument(QJsonArray{it.key()}).toJson(QJsonDocument::Compact);
        pieces.append((first ? QByteArray() : QByteArray(",")) + quoted.mid(1, quoted.size() - 2) +
                      ':');
        pieces.append(it.value());
        first = false;
    }
    pieces.append(QByteArrayLiteral("}}"));
    return pieces;
}

bool writePieces(QSaveFile& file, const QList<QByteArray>& pieces)
{
    for (const QByteArray& piece : pieces) {
        if (file.write(piece) < 0)
            return false;
    }
    return true;
}

bool writeFile(const QString& path, const QJsonObject& map, const QMap<QString, QByteArray>& texts)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !writePieces(file, filePieces(map, texts)) ||
        !file.commit()) {
        report(QStringLiteral("cannot write %1 (%2); values kept in memory only")
                   .arg(path, file.errorString()));
        return false;
    }
    AppStorage::excludeFromBackup(path);
    return true;
}

Store& loadedStore()
{
    Store& current = store();
    const QString path = PersistenceModel::filePath();
    if (!current.map || current.path != path) {
        current.path = path;
        current.map = loadAtStart(path, &current.unreadable);
        current.texts.clear();
    }
    return current;
}

QJsonObject& loaded()
{
    return *loadedStore().map;
}

// The stored value of key, undefined when there is none. A text is read anew each time: it is
// kept as text, so a later write of another key does not format it again.
QJsonValue storedValue(const QString& key)
{
    Store& current = loadedStore();
    const auto text = current.texts.constFind(key);
    if (text == current.texts.constEnd())
        return current.map->value(key);
    const QJsonArray read = QJsonDocument::fromJson("[" + *text + "]").array();
    return read.isEmpty() ? QJsonValue(QJsonValue::Undefined) : read.first();
}

// Saves map and texts as the whole store. The copy in memory is the newest state whatever
// happens on disk.
// The values stay in memory when the file cannot be written; the result says whether it was.
bool persist(const QJsonObject& map, const QMap<QString, QByteArray>& texts)
{
    Store& current = store();
    current.path = PersistenceModel::filePath();
    current.map = map;
    current.texts = texts;
    return writeFile(current.path, map, texts);
}

// The number a restart reads back: the file holds a double as its shortest text, null when it
// is not finite, and a text without fraction or exponent is read as an integer.
QVariant numberAsReadBack(const QJsonValue& number)
{
    const QVariant held = number.toVariant();
    if (held.typeId() != QMetaType::Double)
        return held;
    const double real = number.toDouble();
    if (!qIsFinite(real))
        return QJsonValue(QJsonValue::Null).toVariant();
    const QByteArray text = QByteArray::number(real, 'g', QLocale::FloatingPointShortest);
    if (text.contains('.') || text.contains('e') || text.contains('E'))
        return held;
    bool whole = false;
    const qlonglong integer = text.toLongLong(&whole);
    return whole ? QVariant(integer) : held;
}

// The value with the kinds a restart gives it, though it was never read back from the file.
QVariant asReadBack(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Double:
        return numberAsReadBack(value);
    case QJsonValue::Array: {
        const QJsonArray items = value.toArray();
        QVariantList list;
        list.reserve(items.size());
        for (const QJsonValue& item : items)
            list.append(asReadBack(item));
        return list;
    }
    case QJsonValue::Object: {
        const QJsonObject fields = value.toObject();
        QVariantMap map;
        for (auto it = fields.constBegin(); it != fields.constEnd(); ++it)
            map.insert(it.key(), asReadBack(it.value()));
        return map;
    }
    default:
        return value.toVariant();
    }
}

// Converted as the whole map would be, so a single value is stored as it always was. JSON handed
// over is kept as it is: the general conversion would copy it twice over.
QJsonValue toStored(const QString& key, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QJsonValue:
        return value.toJsonValue();
    case QMetaType::QJsonArray:
        return value.toJsonArray();
    case QMetaType::QJsonObject:
        return value.toJsonObject();
    default:
        return QJsonObject::fromVariantMap(QVariantMap{{key, value}}).value(key);
    }
}
} // namespace

QVariant PersistenceModel::getValue(const QString& key)
{
    const QJsonValue stored = storedValue(key);
    return stored.isUndefined() ? QVariant() : asReadBack(stored);
}

bool PersistenceModel::setValue(const QString& key, const QVariant& value)
{
    QJsonObject map = loaded();
    QMap<QString, QByteArray> texts = store().texts;
    texts.remove(key);
    if (value.isNull())
        map.remove(key);
    else
        map.insert(key, toStored(key, value));
    return persist(map, texts);
}

bool PersistenceModel::setJsonText(const QString& key, const JsonTextWriter& json)
{
    if (!json.isComplete()) {
        report(QStringLiteral("an incomplete JSON text for %1 is not stored").arg(key));
        return false;
    }
    QJsonObject map = loaded();
    QMap<QString, QByteArray> texts = store().texts;
    map.remove(key);
    texts.insert(key, json.bytes());
    return persist(map, texts);
}

void PersistenceModel::clear(bool all)
{
    QJsonObject kept;
    // The push preferences are kept as stored: their reader fills what a map lacks with the
    // record's defaults, so passing them through the record here would change nothing.
    const QJsonValue pushSettings = storedValue(PUSH_SETTINGS);
    if (!all && pushSettings.isObject())
        kept.insert(PUSH_SETTINGS, pushSettings);
    const QJsonValue token = storedValue(ANDY_TOKEN);
    if (Utils::isAndroid() && !token.isUndefined())
        kept.insert(ANDY_TOKEN, token);
    persist(kept, {});
}

QString PersistenceModel::filePath()
{
    return AppStorage::filePath(FILE_NAME);
}

bool PersistenceModel::unreadableAtStart()
{
    return loadedStore().unreadable;
}

void PersistenceModel::unload()
{
    store().map.reset();
    store().texts.clear();
    store().unreadable = false;
}
