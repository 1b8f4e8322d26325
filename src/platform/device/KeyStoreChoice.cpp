/*
 * Decides whether keys live in a secret service or in a file in app storage, and records the
 * decision in a marker file that later calls go by. Without a marker, a read searches both places
 * and a write chooses one. Stores are opened anew for each call, so only the marker and the
 * remembered answer in m_secretServiceAnswers carry over from call to call.
 */
#include "KeyStoreChoice.h"

#include "KeychainKeyStore.h"
#include "PlainFileKeyStore.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {
// Field names inside the marker file. Markers already on disk use them, so a renamed field would
// make those count as naming no known store.
const QString STORE = QStringLiteral("store");
const QString SERVICE = QStringLiteral("service");
const QString PROBE_KEY = QStringLiteral("probe");
} // namespace

KeyStoreChoice::KeyStoreChoice(std::function<QString()> storageFolder,
                               SecretServiceFactory secretService,
                               std::function<void(const QString&)> log)
    : m_storageFolder(std::move(storageFolder))
    , m_secretService(std::move(secretService))
    , m_log(std::move(log))
{}

QString KeyStoreChoice::markerPath() const
{
    return QDir(m_storageFolder()).filePath(MARKER_FILE);
}

// Has three outcomes that callers must tell apart: a marker, an error, or neither when no marker
// file exists yet. Only the last lets a caller search or choose a store.
KeyStoreChoice::MarkerRead KeyStoreChoice::readMarker() const
{
    QFile file(markerPath());
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, markerPath() + QStringLiteral(": ") + file.errorString()};
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    const Marker marker{object.value(STORE).toString(), object.value(SERVICE).toString()};
    // The secret service needs its service name too, because values are looked up under the name
    // they were stored with.
    const bool known =
        marker.store == FILE_STORE || (marker.store == SECRET_SERVICE && !marker.service.isEmpty());
    if (!known)
        return {std::nullopt, markerPath() + QStringLiteral(": names no known key store")};
    return {marker, {}};
}

bool KeyStoreChoice::writeMarker(const Marker& marker) const
{
    QDir().mkpath(m_storageFolder());
    QJsonObject object{{STORE, marker.store}};
    if (!marker.service.isEmpty())
        object.insert(SERVICE, marker.service);
    QSaveFile file(markerPath());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(object).toJson(QJsonDocument::Compact));
    if (!file.commit())
        return false;
    // Told only after the commit, so the log does not name a choice that was not recorded.
    tell(marker);
    return true;
}

void KeyStoreChoice::tell(const Marker& marker) const
{
    const QString text = marker.store == SECRET_SERVICE
                             ? QStringLiteral("Key store: the session's secret service")
                             : QStringLiteral("Key store: the owner-only file in app storage");
    qInfo().noquote() << text;
    if (m_log)
        m_log(text);
}

std::unique_ptr<KeyStore> KeyStoreChoice::open(const Marker& marker) const
{
    if (marker.store == SECRET_SERVICE)
        return m_secretService(marker.service, KeychainKeyStore::ANSWER_TIMEOUT_MS);
    return std::make_unique<PlainFileKeyStore>(
        QDir(m_storageFolder()).filePath(PlainFileKeyStore::FILE_NAME));
}

KeyStoreAnswer KeyStoreChoice::find(const QString& key, const QString& group) const
{
    const MarkerRead read = readMarker();
    if (read.marker)
        return open(*read.marker)->find(key, group);
    // Reported as failed, not absent: the key may well be in the store that the unreadable marker
    // names.
    if (!read.error.isEmpty())
        return KeyStoreAnswer::failed(read.error);
    return search(key, group);
}

// The file first: it exists only where an earlier start kept values in it, and the database
// was then made under the key it holds.
KeyStoreAnswer KeyStoreChoice::search(const QString& key, const QString& group) const
{
    const Marker file{FILE_STORE, {}};
    const KeyStoreAnswer inFile = open(file)->find(key, group);
    // A failed read ends the search as well, since the file may hold the key. Only a value
    // actually found settles the choice and writes the marker.
    if (!inFile.isAbsent()) {
        if (inFile.isFound())
            writeMarker(file);
        return inFile;
    }
    // This name is worked out from the storage folder, so it can be formed without a marker,
    // whereas choose() takes a new name.
    const Marker secret{SECRET_SERVICE, KeychainKeyStore::folderServiceName(m_storageFolder())};
    const KeyStoreAnswer inSecret = open(secret)->find(key, group);
    // "Absent" also counts as an answer. Keeping the result spares choose() its own probe.
    m_secretServiceAnswers = !inSecret.isFailed();
    if (inSecret.isFound())
        writeMarker(secret);
    // A machine without a secret service cannot hold the value there.
    if (inSecret.storeMissing)
        return KeyStoreAnswer::absent();
    return inSecret;
}

bool KeyStoreChoice::setValue(const QString& key, const QString& value, const QString& group)
{
    MarkerRead read = readMarker();
    // Choosing again here would replace the marker, and with it the only record of the service
    // name that earlier values are kept under.
    if (!read.marker && !read.error.isEmpty()) {
        qWarning().noquote() << "KeyStoreChoice: not written:" << read.error;
        return false;
    }
    // The marker comes first: a value kept where no marker points would not be found again.
    if (!read.marker) {
        read.marker = choose();
        if (!writeMarker(*read.marker))
            return false;
    }
    return open(*read.marker)->setValue(key, value, group);
}

// An existing key file wins over the secret service, so values already in it stay reachable once
// the marker is written.
KeyStoreChoice::Marker KeyStoreChoice::choose() const
{
    if (PlainFileKeyStore(QDir(m_storageFolder()).filePath(PlainFileKeyStore::FILE_NAME)).exists())
        return {FILE_STORE, {}};
    // Empty means not asked yet. A "no" is kept like a "yes", so this object waits for a missing
    // service at most once here.
    if (!m_secretServiceAnswers) {
        // Nothing is expected under the probe key: "absent" proves that the service answers, and
        // only a failure counts against it.
        const KeyStoreAnswer probe =
            m_secretService(KeychainKeyStore::newServiceName(), SECRET_SERVICE_WAIT_MS)
                ->find(PROBE_KEY, {});
        m_secretServiceAnswers = !probe.isFailed();
    }
    if (*m_secretServiceAnswers)
        return {SECRET_SERVICE, KeychainKeyStore::newServiceName()};
    return {FILE_STORE, {}};
}
