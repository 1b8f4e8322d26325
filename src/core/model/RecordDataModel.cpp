/*
 * Opens a database file, ties a record mapper to its connection and passes record saves to the
 * mapper and raw SQL to the connection. The mapper exists only between a successful connect and
 * tearDown, so saves take its absence as a closed database. Failed saves and queries leave their
 * text in the last error and the log.
 */
#include "RecordDataModel.h"

#include "core/constants/AppConstants.h"
#include "core/storage/AppStorage.h"

#include <QDir>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcDb, "bexa.db")
} // namespace

RecordDataModel::~RecordDataModel() = default;

QString RecordDataModel::filePath() const
{
    return AppStorage::filePath(AppConstants::LOCAL_DB_FOLDER_NAME + QLatin1Char('/') + fileName());
}

bool RecordDataModel::openOptions(SqlOpenOptions*, QString*) const
{
    // This default leaves the options untouched and lets the opening go on; a false result makes
    // openFile stop before it opens the file.
    return true;
}

bool RecordDataModel::openFile(SqlConnection& connection, QString* error)
{
    SqlOpenOptions options;
    if (!openOptions(&options, error))
        return false;
    if (connection.open(filePath(), options))
        return true;
    *error = connection.lastError();
    return false;
}

bool RecordDataModel::connect()
{
    if (isOpen())
        return true;
    m_error.clear();
    const QString folder = AppStorage::filePath(AppConstants::LOCAL_DB_FOLDER_NAME);
    // Success is tracked apart from the error text: if openOptions returns false without a text,
    // m_error is still empty and becomes "not opened" below, while a text left behind by a
    // successful opening is cleared.
    bool fileOpen = false;
    if (!QDir().mkpath(folder))
        m_error = QStringLiteral("cannot create %1").arg(folder);
    else
        fileOpen = openFile(m_connection, &m_error);
    if (fileOpen)
        m_error.clear();
    else if (m_error.isEmpty())
        m_error = QStringLiteral("not opened");
    if (!fileOpen) {
        qCWarning(lcDb).noquote() << fileName() << "not opened:" << m_error;
        return false;
    }
    m_mapper = std::make_unique<RecordMapper>(m_connection);
    // Called last, when the connection is open and the mapper is in place, so the hook can already
    // use both.
    opened(folder, filePath());
    return true;
}

void RecordDataModel::tearDown()
{
    // The mapper was built on the connection, so it goes before the connection closes.
    m_mapper.reset();
    m_connection.close();
}

RecordMapper::Failure RecordDataModel::save(void* record, const RecordType& type)
{
    const RecordMapper::Status status = m_mapper ? m_mapper->save(record, type) : closed();
    report(status);
    return status.failure;
}

RecordMapper::Failure RecordDataModel::saveUnsynced(void* record, const RecordType& type)
{
    const bool relaxed = m_connection.setSyncedCommits(false);
    const RecordMapper::Failure failure = save(record, type);
    // Synced commits are switched back on only if the first call returned true, and also after a
    // failed save, since the failure is held until then.
    if (relaxed)
        m_connection.setSyncedCommits(true);
    return failure;
}

bool RecordDataModel::saveRecords(const QList<void*>& records, const RecordType& type)
{
    return report(m_mapper ? m_mapper->saveAll(records, type) : closed());
}

bool RecordDataModel::report(const RecordMapper::Status& status)
{
    if (status)
        return true;
    // Success returns earlier and leaves the previous error text in place.
    m_error = status.message;
    qCWarning(lcDb).noquote() << fileName() << m_error;
    return false;
}

RecordMapper::Status RecordDataModel::closed()
{
    return {RecordMapper::Failure::NotOpen, QStringLiteral("the database is closed")};
}

SqlResult RecordDataModel::executeQuery(const QString& sql, const QVariantMap& values)
{
    if (!isOpen())
        return SqlResult::failure(QStringLiteral("the database is closed"));
    SqlResult result = m_connection.query(sql, values);
    if (!result) {
        m_error = result.error;
        qCWarning(lcDb).noquote() << fileName() << "query failed:" << result.error;
    }
    return result;
}

void RecordDataModel::vacuumDb()
{
    if (!isOpen())
        return;
    m_connection.execute(QStringLiteral("VACUUM;"));
    // With a write-ahead log the compacted pages sit in the log until a checkpoint: fold them
    // into the file now, so the file alone is compact and holds every commit.
    m_connection.execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE);"));
}
