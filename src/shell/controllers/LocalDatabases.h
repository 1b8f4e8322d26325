#pragma once

#include "ControllerPart.h"

class EncryptedLocalDataModel;
class LocalDataModel;
class NativeLocalDataModel;

// The three local databases as the controller opens and closes them, and the version wipe.
class LocalDatabases : public ControllerPart {
    Q_OBJECT
public:
    static inline const QString LOST_KEY_SUFFIX = QStringLiteral(".lost-key");

    using ControllerPart::ControllerPart;

    void wire(Context& context) override;

    // Opens the encrypted, the plain and the native database, in that order; throws
    // SetupFailure when one cannot be opened (one that offers Retry while the key store does
    // not answer, with every file kept). An encrypted file whose key the store answers it does
    // not hold is put aside (LOST_KEY_SUFFIX, numbered after the first) and started empty;
    // nothing else is touched, no file put aside earlier either.
    void connectDB();
    // Closes the three in the same order; nothing unless they are open.
    void closeDB();
    // Closes the databases, clears the key/value store keeping the push settings, and deletes
    // the folders "images" and "localDb" with their content.
    void wipe();

private:
    bool startOverWithoutKey();
    static QString freeAsideName(const QString& file);

    EncryptedLocalDataModel* m_encrypted = nullptr;
    LocalDataModel* m_plain = nullptr;
    NativeLocalDataModel* m_native = nullptr;
};
