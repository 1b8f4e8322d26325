#pragma once

#include "KeyStore.h"

#include <functional>
#include <memory>
#include <optional>

// Which store keeps this install's secrets, decided once and recorded in a small marker file in
// app storage ("key-store.json": the store and, for the secret service, the service name), so
// a slow secret service at one start never sends the app to the other store. The marker is
// written before the first value, and every later call goes to the recorded store alone; an
// unreadable marker fails every call rather than guess.
//
// Installs from before the marker: a read asks the file, then the secret service under the
// folder-made name, and records the store that answers with the value. A write with no marker
// yet picks the secret service when it answers within a second, else the file.
class KeyStoreChoice {
public:
    static inline const QString MARKER_FILE = QStringLiteral("key-store.json");
    static inline const QString FILE_STORE = QStringLiteral("file");
    static inline const QString SECRET_SERVICE = QStringLiteral("secret-service");
    static constexpr int SECRET_SERVICE_WAIT_MS = 1000;

    using SecretServiceFactory =
        std::function<std::unique_ptr<KeyStore>(const QString& service, int timeoutMs)>;

    KeyStoreChoice(std::function<QString()> storageFolder, SecretServiceFactory secretService,
                   std::function<void(const QString&)> log);

    KeyStoreAnswer find(const QString& key, const QString& group) const;
    bool setValue(const QString& key, const QString& value, const QString& group);

private:
    struct Marker {
        QString store;
        QString service;
    };
    struct MarkerRead {
        std::optional<Marker> marker;
        QString error;
    };

    QString markerPath() const;
    MarkerRead readMarker() const;
    bool writeMarker(const Marker& marker) const;
    std::unique_ptr<KeyStore> open(const Marker& marker) const;
    KeyStoreAnswer search(const QString& key, const QString& group) const;
    Marker choose() const;
    void tell(const Marker& marker) const;

    std::function<QString()> m_storageFolder;
    SecretServiceFactory m_secretService;
    std::function<void(const QString&)> m_log;
    // Whether the secret service answered a read in this run, once one was made.
    mutable std::optional<bool> m_secretServiceAnswers;
};
