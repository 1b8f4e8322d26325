#pragma once

#include "RecordDataModel.h"

// The encrypted database "encryptbexalocal.db": the user record, the login answer, the
// representative's profiles and the customers. SQLCipher with 1024-byte pages, the key's 16
// bytes handed to SQLCipher as its passphrase, with the key derivation pinned so a library
// update cannot silently change how the file is read.
//
// The key is the install's own: 16 characters, digits and A to F, drawn from the system's
// cryptographic random source on the first start and kept in the device's secure key store
// under KEY_STORE_NAME; a copy of the app therefore opens no other install's file. A file
// written under the key of the settings (AppConstants::ENCRYPT_DB_KEY, an install from before)
// is opened with that key once and re-keyed in place. connect() fails on a damaged file, on one
// written under another key, (keyStoreFailed()) while the store does not answer for an existing
// file or does not keep a new key, and (keyLost()) on an existing file whose key the store answers
// it does not hold. A stored key is never written over.
class EncryptedLocalDataModel : public RecordDataModel {
    Q_OBJECT
public:
    using RecordDataModel::RecordDataModel;

    static constexpr int PAGE_SIZE = 1024;
    static constexpr int KDF_ITERATIONS = 64000;
    static constexpr int KEY_LENGTH = 16;
    static inline const QString KEY_STORE_NAME = QStringLiteral("encryptDbKey");

    // After a failed connect: the file exists, and neither a stored key nor the settings' key
    // opens it because the store holds no usable key. Nothing can read the file again.
    bool keyLost() const { return m_keyLost; }
    // After a failed connect: the store did not answer for an existing file (or held no usable
    // key), or did not keep a new key. No stored key was written over; a later connect may
    // succeed.
    bool keyStoreFailed() const { return m_keyStoreFailed; }

protected:
    QString fileName() const override;
    bool openFile(SqlConnection& connection, QString* error) override;

private:
    bool openWith(SqlConnection& connection, const QByteArray& key, QString* error) const;
    bool openWithStoredKey(SqlConnection& connection, const QByteArray& key, bool written,
                           QString* error) const;
    bool openWithoutStoredKey(SqlConnection& connection, QString* error);
    bool openWithSettingsKey(SqlConnection& connection) const;
    bool rekey(SqlConnection& connection, const QByteArray& key, QString* error) const;
    bool keepNewKey(QByteArray* key, QString* error);

    bool m_keyLost = false;
    bool m_keyStoreFailed = false;
};
