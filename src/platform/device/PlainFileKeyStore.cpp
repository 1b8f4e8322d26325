/*
 * Each call reads the whole JSON file again, and a change writes the whole file back, so the path
 * is the only state held. The data is two levels deep: group name, then key, then a string. find
 * and setValue both start with read, whose empty result stops them before anything is written.
 */
#include "PlainFileKeyStore.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

PlainFileKeyStore::PlainFileKeyStore(QString filePath)
    : m_filePath(std::move(filePath))
{}

bool PlainFileKeyStore::exists() const
{
    return QFileInfo::exists(m_filePath);
}

KeyStoreAnswer PlainFileKeyStore::find(const QString& key, const QString& group) const
{
    QString reason;
    const std::optional<QJsonObject> groups = read(&reason);
    if (!groups)
        return KeyStoreAnswer::failed(reason);
    const QJsonValue entries = groups->value(group);
    if (entries.isUndefined())
        return KeyStoreAnswer::absent();
    const QJsonValue value = entries.toObject().value(key);
    // toObject() turns a group of the wrong type into an empty object, where any key looks
    // undefined. This test therefore has to come before the one that answers absent.
    if (!entries.isObject() || (!value.isUndefined() && !value.isString()))
        return KeyStoreAnswer::failed(m_filePath + QStringLiteral(": unexpected entry"));
    if (value.isUndefined())
        return KeyStoreAnswer::absent();
    return KeyStoreAnswer::found(value.toString());
}

bool PlainFileKeyStore::setValue(const QString& key, const QString& value, const QString& group)
{
    QString reason;
    std::optional<QJsonObject> groups = read(&reason);
    if (!groups) {
        qWarning().noquote() << "PlainFileKeyStore: not written, the file is unreadable:" << reason;
        return false;
    }
    // A missing group starts as an empty object. This is a copy, so it must be inserted into
    // groups again below for the change to count.
    QJsonObject entries = groups->value(group).toObject();
    if (value.isEmpty())
        entries.remove(key);
    else
        entries.insert(key, value);
    groups->insert(group, entries);
    return write(*groups);
}

std::optional<QJsonObject> PlainFileKeyStore::read(QString* reason) const
{
    QFile file(m_filePath);
    // A missing file is an empty store and no failure; otherwise the first write could never
    // create it.
    if (!file.exists())
        return QJsonObject();
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = m_filePath + QStringLiteral(": ") + file.errorString();
        return std::nullopt;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        *reason = m_filePath + QStringLiteral(": ") +
                  (error.error != QJsonParseError::NoError ? error.errorString()
                                                           : QStringLiteral("not an object"));
        return std::nullopt;
    }
    return document.object();
}

bool PlainFileKeyStore::write(const QJsonObject& groups) const
{
    // QSaveFile makes no folders itself. If this fails, the open below fails too.
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning().noquote() << "PlainFileKeyStore: cannot write" << m_filePath;
        return false;
    }
    // The temporary file takes the final file's place, so it is closed to others from the start.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(groups).toJson(QJsonDocument::Compact));
    // commit() also returns false when an earlier write failed, and the old file then stays in
    // place.
    return file.commit();
}
