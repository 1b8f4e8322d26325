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

QString PlainFileKeyStore::value(const QString& key, const QString& group) const
{
    return read().value(group).toObject().value(key).toString();
}

bool PlainFileKeyStore::setValue(const QString& key, const QString& value, const QString& group)
{
    QJsonObject groups = read();
    QJsonObject entries = groups.value(group).toObject();
    if (value.isEmpty())
        entries.remove(key);
    else
        entries.insert(key, value);
    groups.insert(group, entries);
    return write(groups);
}

QJsonObject PlainFileKeyStore::read() const
{
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

bool PlainFileKeyStore::write(const QJsonObject& groups) const
{
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning().noquote() << "PlainFileKeyStore: cannot write" << m_filePath;
        return false;
    }
    // The temporary file takes the final file's place, so it is closed to others from the start.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(groups).toJson(QJsonDocument::Compact));
    return file.commit();
}
