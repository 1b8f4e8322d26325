#include "LocalDatabases.h"

#include "ControllerState.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/model/LocalDataModel.h"
#include "core/model/NativeLocalDataModel.h"
#include "core/model/PersistenceModel.h"
#include "core/utils/Utils.h"
#include "SetupFailure.h"

#include <QFile>

namespace {
const QString IMAGES_FOLDER = QStringLiteral("images");
// The database's own companions, which belong to the file they sit next to.
// A database file and the files SQLite keeps beside it.
const QStringList FILE_PARTS = {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"),
                                QStringLiteral("-shm")};
} // namespace

void LocalDatabases::wire(Context& context)
{
    m_encrypted = &context.require<EncryptedLocalDataModel>();
    m_plain = &context.require<LocalDataModel>();
    m_native = &context.require<NativeLocalDataModel>();
}

void LocalDatabases::connectDB()
{
    if (!m_encrypted->connect() && !startOverWithoutKey())
        throw SetupFailure(QStringLiteral("encrypted database: ") + m_encrypted->lastError(),
                           m_encrypted->keyStoreFailed());
    if (!m_plain->connect())
        throw SetupFailure(QStringLiteral("local database: ") + m_plain->lastError());
    if (!m_native->connect())
        throw SetupFailure(QStringLiteral("native database: ") + m_native->lastError());
    state().isDbConnected = true;
}

// The key store answered that it holds no key for the file: nothing can read the file any more,
// so the encrypted database alone starts empty. The plain database (unsent orders, customers
// added offline), the key/value store and the pictures need no key and stay. The old file is
// kept beside, in case its key turns up again.
bool LocalDatabases::startOverWithoutKey()
{
    if (!m_encrypted->keyLost())
        return false;
    Utils::log(QStringLiteral("The encrypted database's key is not in the secure key store: "
                              "the encrypted database starts empty"));
    const QString file = m_encrypted->filePath();
    const QString aside = freeAsideName(file);
    for (const QString& part : FILE_PARTS) {
        if (QFile::exists(file + part) && !QFile::rename(file + part, aside + part))
            return false;
    }
    return m_encrypted->connect();
}

// A file put aside at an earlier loss may still find its key: a later loss goes beside it
// (".lost-key.2", ".lost-key.3", …) instead of over it.
QString LocalDatabases::freeAsideName(const QString& file)
{
    const auto taken = [](const QString& name) {
        for (const QString& part : FILE_PARTS) {
            if (QFile::exists(name + part))
                return true;
        }
        return false;
    };
    QString name = file + LOST_KEY_SUFFIX;
    for (int number = 2; taken(name); ++number)
        name = file + LOST_KEY_SUFFIX + u'.' + QString::number(number);
    return name;
}

void LocalDatabases::closeDB()
{
    if (!state().isDbConnected)
        return;
    m_encrypted->tearDown();
    m_plain->tearDown();
    m_native->tearDown();
    state().isDbConnected = false;
}

void LocalDatabases::wipe()
{
    closeDB();
    PersistenceModel::clear(false);
    Utils::deleteFolderAndContent(IMAGES_FOLDER);
    Utils::deleteFolderAndContent(AppConstants::LOCAL_DB_FOLDER_NAME);
}
