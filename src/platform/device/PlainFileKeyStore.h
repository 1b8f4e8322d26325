#pragma once

#include <QJsonObject>
#include <QString>

// The desktop has no secure key store: values are kept in the clear in one JSON file that only
// the user may read or write (mode 0600). Entries are grouped by access group; "" is the app's
// own group.
class PlainFileKeyStore {
public:
    static inline const QString FILE_NAME = QStringLiteral("plain-key-store.json");

    explicit PlainFileKeyStore(QString filePath);

    QString value(const QString& key, const QString& group = {}) const;
    // An empty value removes the key. False when the file could not be written.
    bool setValue(const QString& key, const QString& value, const QString& group = {});

private:
    QJsonObject read() const;
    bool write(const QJsonObject& groups) const;

    QString m_filePath;
};
