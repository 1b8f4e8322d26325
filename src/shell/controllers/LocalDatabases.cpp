#include "LocalDatabases.h"

#include "AppConstants.h"
#include "Context.h"
#include "ControllerState.h"
#include "EncryptedLocalDataModel.h"
#include "LocalDataModel.h"
#include "NativeLocalDataModel.h"
#include "PersistenceModel.h"
#include "SetupFailure.h"
#include "Utils.h"

namespace {
const QString IMAGES_FOLDER = QStringLiteral("images");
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
        throw SetupFailure(QStringLiteral("encrypted database: ") + m_encrypted->lastError());
    if (!m_plain->connect())
        throw SetupFailure(QStringLiteral("local database: ") + m_plain->lastError());
    if (!m_native->connect())
        throw SetupFailure(QStringLiteral("native database: ") + m_native->lastError());
    state().isDbConnected = true;
}

// A file that nothing can read any more is an unreadable database: the local data are reset
// (as after a failed read) and the start goes on with empty ones.
bool LocalDatabases::startOverWithoutKey()
{
    if (!m_encrypted->keyLost())
        return false;
    Utils::log(QStringLiteral("The encrypted database's key is not in the secure key store: "
                              "the local data are reset"));
    wipe();
    return m_encrypted->connect();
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
