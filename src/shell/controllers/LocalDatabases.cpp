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
    if (!m_encrypted->connect())
        throw SetupFailure(QStringLiteral("encrypted database: ") + m_encrypted->lastError());
    if (!m_plain->connect())
        throw SetupFailure(QStringLiteral("local database: ") + m_plain->lastError());
    if (!m_native->connect())
        throw SetupFailure(QStringLiteral("native database: ") + m_native->lastError());
    state().isDbConnected = true;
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
