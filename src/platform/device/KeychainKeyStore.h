#pragma once

#include "KeyStore.h"

#include <QString>

#include <qt6keychain/keychain.h>

// Values kept by the session's secret service (QtKeychain) under one service name per install;
// entries are grouped by access group as in PlainFileKeyStore. Every call waits for the
// service's answer, at most timeoutMs; a read that ends in anything but the value or "no such
// entry" (an error, a refusal, the time-out) is a failure, never an absent key.
class KeychainKeyStore : public KeyStore {
public:
    // A secret service may show an unlock prompt; the user gets that long to answer it.
    static constexpr int ANSWER_TIMEOUT_MS = 60000;

    explicit KeychainKeyStore(QString service, int timeoutMs = ANSWER_TIMEOUT_MS);

    // The service name installs from before a recorded choice used: made from their storage
    // folder, so it is only looked up, never given to a new install.
    static QString folderServiceName(const QString& storageFolder);
    // A new install's own service name, made once and then recorded.
    static QString newServiceName();

    // The answer a read gives: finished tells whether the job ended before the time-out.
    static KeyStoreAnswer answerOf(bool finished, QKeychain::Error error, const QString& text,
                                   const QString& errorString);

    KeyStoreAnswer find(const QString& key, const QString& group = {}) const override;
    bool setValue(const QString& key, const QString& value, const QString& group = {}) override;

private:
    static QString entryName(const QString& key, const QString& group);

    QString m_service;
    int m_timeoutMs;
};
