#include "EncryptedLocalDataModel.h"

#include "core/constants/AppConstants.h"
#include "core/controllers/ANEController.h"
#include "core/utils/Utils.h"
#include "platform/device/DeviceFeatures.h"

#include <QFileInfo>
#include <QRandomGenerator>

namespace {
const QByteArray HEX_DIGITS = QByteArrayLiteral("0123456789ABCDEF");

// The key of the form every key here has, or empty.
QByteArray wellFormed(const QString& text)
{
    if (text.size() != EncryptedLocalDataModel::KEY_LENGTH)
        return {};
    for (const QChar c : text) {
        if (c.unicode() > 127 || !HEX_DIGITS.contains(char(c.unicode())))
            return {};
    }
    return text.toLatin1();
}

QByteArray newKey()
{
    QByteArray key(EncryptedLocalDataModel::KEY_LENGTH, '0');
    for (char& c : key)
        c = HEX_DIGITS.at(int(QRandomGenerator::system()->bounded(HEX_DIGITS.size())));
    return key;
}

// The settings' key of the installs from before the key was the install's own, when it has
// the form of a key (single-byte characters).
QByteArray settingsKey()
{
    const QString key = AppConstants::ENCRYPT_DB_KEY();
    if (key.size() != EncryptedLocalDataModel::KEY_LENGTH)
        return {};
    for (const QChar c : key) {
        if (c.unicode() == 0 || c.unicode() > 127)
            return {};
    }
    return key.toLatin1();
}

DeviceFeatures& keyStore()
{
    return ANEController::getInstance()->aneInstance();
}
} // namespace

QString EncryptedLocalDataModel::fileName() const
{
    return AppConstants::ENCRYPT_DB_NAME;
}

bool EncryptedLocalDataModel::openFile(SqlConnection& connection, QString* error)
{
    m_keyLost = false;
    m_keyStoreFailed = false;
    // An empty file holds nothing under any key (created, never written).
    const bool written = QFileInfo(filePath()).size() > 0;
    const KeyStoreAnswer stored = keyStore().find(KEY_STORE_NAME);
    const QByteArray key = wellFormed(stored.value);
    if (stored.isFound() && !key.isEmpty())
        return openWithStoredKey(connection, key, written, error);
    if (!written) {
        QByteArray fresh;
        return keepNewKey(&fresh, error) && openWith(connection, fresh, error);
    }
    if (!stored.isAbsent()) {
        // The key may still be there: nothing is written, a later start may read it.
        m_keyStoreFailed = true;
        *error = stored.isFailed()
                     ? QStringLiteral("the secure key store did not answer: ") + stored.reason
                     : QStringLiteral("the secure key store holds no usable key");
        return false;
    }
    return openWithoutStoredKey(connection, error);
}

bool EncryptedLocalDataModel::openWithStoredKey(SqlConnection& connection, const QByteArray& key,
                                                bool written, QString* error) const
{
    if (openWith(connection, key, error))
        return true;
    // A start cut short after keeping the key and before re-keying left the old key.
    return written && openWithSettingsKey(connection) && rekey(connection, key, error);
}

// The store answered that it holds no key: only a file of an install from before, under the
// settings' key, can still be opened (and is re-keyed to a new key of its own).
bool EncryptedLocalDataModel::openWithoutStoredKey(SqlConnection& connection, QString* error)
{
    if (!openWithSettingsKey(connection)) {
        m_keyLost = true;
        *error = QStringLiteral("the file exists and its key is not in the secure key store");
        return false;
    }
    QByteArray key;
    if (!keepNewKey(&key, error)) {
        connection.close();
        return false;
    }
    return rekey(connection, key, error);
}

bool EncryptedLocalDataModel::openWith(SqlConnection& connection, const QByteArray& key,
                                       QString* error) const
{
    SqlOpenOptions options;
    options.key = key;
    options.cipherPageSize = PAGE_SIZE;
    options.kdfIterations = KDF_ITERATIONS;
    options.pinSqlCipher3Forms = true;
    if (connection.open(filePath(), options))
        return true;
    *error = connection.lastError();
    return false;
}

bool EncryptedLocalDataModel::openWithSettingsKey(SqlConnection& connection) const
{
    const QByteArray key = settingsKey();
    QString ignored;
    return !key.isEmpty() && openWith(connection, key, &ignored);
}

bool EncryptedLocalDataModel::rekey(SqlConnection& connection, const QByteArray& key,
                                    QString* error) const
{
    if (!connection.rekey(key)) {
        *error = connection.lastError();
        connection.close();
        return false;
    }
    Utils::log(QStringLiteral("Encrypted database: re-keyed from the settings' key to the "
                              "install's own"));
    return true;
}

// The key is written, and read back, before any file depends on it.
bool EncryptedLocalDataModel::keepNewKey(QByteArray* key, QString* error)
{
    *key = newKey();
    keyStore().insert(KEY_STORE_NAME, QString::fromLatin1(*key));
    const KeyStoreAnswer kept = keyStore().find(KEY_STORE_NAME);
    if (kept.isFound() && wellFormed(kept.value) == *key)
        return true;
    m_keyStoreFailed = true;
    *error = QStringLiteral("the secure key store does not keep the key");
    return false;
}
