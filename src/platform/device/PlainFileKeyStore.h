#pragma once

#include "KeyStore.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// The desktop has no secure key store: values are kept in the clear in one JSON file that only
// the user may read or write (mode 0600). Entries are grouped by access group; "" is the app's
// own group. A file that exists but cannot be read or parsed answers every read with a failure
// and is never written over: the key it may hold is not lost to a new one.
class PlainFileKeyStore : public KeyStore {
public:
    static inline const QString FILE_NAME = QStringLiteral("plain-key-store.json");

    explicit PlainFileKeyStore(QString filePath);

    KeyStoreAnswer find(const QString& key, const QString& group = {}) const override;
    // False when the file could not be read or written.
    bool setValue(const QString& key, const QString& value, const QString& group = {}) override;
    bool exists() const;

private:
    // The groups of the file (none when it does not exist), or nothing with the reason.
    std::optional<QJsonObject> read(QString* reason) const;
    bool write(const QJsonObject& groups) const;

    QString m_filePath;
};
