#pragma once

#include "RecordDataModel.h"

// The encrypted database "encryptbexalocal.db": the user record, the login answer, the
// representative's profiles and the customers. SQLCipher with 1024-byte pages; the key is the
// 16 bytes of the setting behind AppConstants::ENCRYPT_DB_KEY(), handed to SQLCipher as its
// passphrase, with the key derivation pinned so a library update cannot silently change how
// the file is read. connect() fails on a file written under another key or damaged.
class EncryptedLocalDataModel : public RecordDataModel {
    Q_OBJECT
public:
    using RecordDataModel::RecordDataModel;

    static constexpr int PAGE_SIZE = 1024;
    static constexpr int KDF_ITERATIONS = 64000;
    static constexpr int KEY_LENGTH = 16;

protected:
    QString fileName() const override;
    bool openOptions(SqlOpenOptions* options, QString* error) const override;
};
