#pragma once

#include <QString>

// Values kept by the session's secret service (QtKeychain). Each install has its own service
// name (made from its storage folder), so two installs on one desktop never share entries;
// entries are grouped by access group as in PlainFileKeyStore. Every call waits for the
// service's answer.
class KeychainKeyStore {
public:
    explicit KeychainKeyStore(const QString& storageFolder);

    // Whether a secret service answers a read within timeoutMs.
    static bool answers(int timeoutMs);

    QString value(const QString& key, const QString& group = {}) const;
    // An empty value removes the key. False when the service refused.
    bool setValue(const QString& key, const QString& value, const QString& group = {});

private:
    QString entryName(const QString& key, const QString& group) const;

    QString m_service;
};
