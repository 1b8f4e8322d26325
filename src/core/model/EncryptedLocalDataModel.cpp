#include "EncryptedLocalDataModel.h"

#include "AppConstants.h"

namespace {
bool isSingleByteText(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() == 0 || c.unicode() > 127)
            return false;
    }
    return true;
}
} // namespace

QString EncryptedLocalDataModel::fileName() const
{
    return AppConstants::ENCRYPT_DB_NAME;
}

bool EncryptedLocalDataModel::openOptions(SqlOpenOptions* options, QString* error) const
{
    const QString key = AppConstants::ENCRYPT_DB_KEY();
    if (key.size() != KEY_LENGTH || !isSingleByteText(key)) {
        *error = QStringLiteral("the encryption key setting must be %1 single-byte characters")
                     .arg(KEY_LENGTH);
        return false;
    }
    options->key = key.toUtf8();
    options->cipherPageSize = PAGE_SIZE;
    options->kdfIterations = KDF_ITERATIONS;
    return true;
}
