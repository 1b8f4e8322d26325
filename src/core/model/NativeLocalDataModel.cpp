/*
 * Opens the native database file inside the local database folder and runs plain SQL on it through
 * one connection. Queries and vacuuming need a successful connect first; while closed, a query
 * returns a failed result and a vacuum does nothing.
 */
#include "NativeLocalDataModel.h"

#include "core/constants/AppConstants.h"
#include "core/storage/AppStorage.h"

#include <QDir>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcNativeDb, "bexa.db.native")
} // namespace

bool NativeLocalDataModel::connect()
{
    if (isOpen())
        return true;
    const QString folder = AppStorage::filePath(AppConstants::LOCAL_DB_FOLDER_NAME);
    const QString file = folder + QLatin1Char('/') + AppConstants::NATIVE_LOCAL_DB_NAME;
    m_error.clear();
    if (!QDir().mkpath(folder))
        m_error = QStringLiteral("cannot create %1").arg(folder);
    else if (!m_connection.open(file))
        m_error = m_connection.lastError();
    if (!m_error.isEmpty()) {
        qCWarning(lcNativeDb).noquote() << "not opened:" << m_error;
        return false;
    }
    // Runs only after a successful open, when both the folder and the file exist to be marked.
    AppStorage::excludeFromBackup(folder);
    AppStorage::excludeFromBackup(file);
    m_dbNativePath = file;
    return true;
}

void NativeLocalDataModel::tearDown()
{
    // The path and the last error stay set after closing; a later connect clears the error before
    // it tries to open.
    m_connection.close();
}

bool NativeLocalDataModel::isTableExist(const QString& table)
{
    return isOpen() && m_connection.hasTable(table);
}

SqlResult NativeLocalDataModel::getItemsByQuery(const QString& sql, const QVariantMap& values)
{
    if (!isOpen())
        return SqlResult::failure(QStringLiteral("the database is closed"));
    SqlResult result = m_connection.query(sql, values);
    if (!result) {
        // A later successful query does not clear this text, so judge a query by its result.
        m_error = result.error;
        qCWarning(lcNativeDb).noquote() << "query failed:" << result.error;
    }
    return result;
}

void NativeLocalDataModel::vacuumDb()
{
    if (isOpen())
        m_connection.execute(QStringLiteral("VACUUM;"));
}
